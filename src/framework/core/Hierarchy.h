#pragma once

// What organises a scene for its authors. In the running game these are inert marks.

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Engine {

class Texture;

} // namespace Engine

namespace BrindleTools::Hierarchy {

class IHierarchyItem {
public:
    virtual ~IHierarchyItem() = default;

    virtual void Refresh() = 0;
    virtual Bounds bounds() const = 0;
    virtual Color color() const = 0;
};

/// A component that shows its state as an icon beside its object.
class IHierarchyIcon {
public:
    virtual ~IHierarchyIcon() = default;

    virtual Ref<Texture> GetHierarchyIcon() const = 0;
};

class IHierarchyText {
public:
    virtual ~IHierarchyText() = default;

    virtual std::string GetHierarchyText() const = 0;
};

/// An object that groups those below it.
class HierarchyItem : public Component, public IHierarchyItem {
    REFLECTED(HierarchyItem, Component, IHierarchyItem);

public:
    ~HierarchyItem() override = 0;

    /// Finds `hierarchyParent`.
    void Refresh() override;
    Bounds bounds() const final { return CalculateBounds(); }
    Color color() const final { return _color; }
    void setColor(Color color) { _color = color; }
    Ref<HierarchyItem> hierarchyParent() const { return _parent; }

    /// The box around its own position and its descendants' positions, colliders and renderers.
    Bounds CalculateBounds() const;
    /// Draws that box, if it is set to. For an editor to call.
    void OnDrawGizmos() const;

private:
    bool _showBounds = false;
    Color _color;
    Ref<HierarchyItem> _parent;
};

class Category : public HierarchyItem {
    REFLECTED(Category, HierarchyItem);

public:
    /// Also rebuilds the tree of categories below it.
    void Refresh() override;
    /// Those on its direct children.
    const std::vector<Ref<Category>>& subcategories() const { return _subcategories; }

private:
    std::vector<Ref<Category>> _subcategories;
};

class Subcategory : public HierarchyItem {
    REFLECTED(Subcategory, HierarchyItem);
};

/// A scene has one, above its categories.
class RootSceneObject final : public HierarchyItem {
    REFLECTED(RootSceneObject, HierarchyItem);

public:
    /// The category of objects that are under none.
    static constexpr std::string_view _kUncategorizedCategory = "UNCATEGORIZED";

    const std::vector<Ref<Category>>& categories() const { return _categories; }

private:
    std::vector<Ref<Category>> _categories;
};

class CustomHierarchyText final : public Component, public IHierarchyText {
    REFLECTED(CustomHierarchyText, Component, IHierarchyText);

public:
    std::string GetHierarchyText() const override { return _text; }

private:
    std::string _text;
};

class SubcategoryData {
    REFLECTED(SubcategoryData);

public:
    SubcategoryData() = default;
    SubcategoryData(std::string name, Color color) : _subcategoryName(std::move(name)), _subcategoryColor(color) {}

    const std::string& subcategoryName() const { return _subcategoryName; }
    Color subcategoryColor() const { return _subcategoryColor; }
    const std::vector<SubcategoryData>& subcategoryData() const { return _subcategoryData; }

private:
    std::string _subcategoryName;
    Color _subcategoryColor;
    std::vector<SubcategoryData> _subcategoryData;
};

class CategoryData {
    REFLECTED(CategoryData);

public:
    CategoryData() = default;
    CategoryData(std::string name, Color color) : _categoryName(std::move(name)), _categoryColor(color) {}

    const std::string& categoryName() const { return _categoryName; }
    Color categoryColor() const { return _categoryColor; }
    const std::vector<SubcategoryData>& subcategoryData() const { return _subcategoryData; }

private:
    std::string _categoryName;
    Color _categoryColor;
    std::vector<SubcategoryData> _subcategoryData;
};

/// The names and colours of the categories.
class HierarchyColorConfiguration final : public Asset {
    REFLECTED(HierarchyColorConfiguration, Asset);

public:
    const std::vector<CategoryData>& categoryData() const { return _categoryData; }

private:
    std::vector<CategoryData> _categoryData;
};

} // namespace BrindleTools::Hierarchy
