/*
 * Links grouping objects to their parents and children in the scene, and measures and draws the
 * box around what they group. `Refresh` rebuilds the links from the transforms, and a category
 * passes the call on to the categories below it. The stored links are only as fresh as the last
 * `Refresh`, whereas the bounds are computed anew on each request.
 */
#include "framework/core/Hierarchy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "framework/core/BrindleToolsGizmos.h"
#include "framework/core/TransformExtensions.h"

namespace BrindleTools::Hierarchy {

DESCRIBE(HierarchyItem) {
    type.Field("_showBounds", &HierarchyItem::_showBounds)
        .Field("_color", &HierarchyItem::_color)
        .Field("_parent", &HierarchyItem::_parent);
}

DESCRIBE(Category) {
    type.Field("_subcategories", &Category::_subcategories);
}

DESCRIBE(Subcategory) {}

DESCRIBE(RootSceneObject) {
    type.Field("_categories", &RootSceneObject::_categories);
}

DESCRIBE(CustomHierarchyText) {
    type.Field("_text", &CustomHierarchyText::_text);
}

// The type holds a list of itself, so subcategories can nest to any depth.
DESCRIBE(SubcategoryData) {
    type.Field("_subcategoryName", &SubcategoryData::_subcategoryName)
        .Field("_subcategoryColor", &SubcategoryData::_subcategoryColor)
        .Field("_subcategoryData", &SubcategoryData::_subcategoryData);
}

DESCRIBE(CategoryData) {
    type.Field("_categoryName", &CategoryData::_categoryName)
        .Field("_categoryColor", &CategoryData::_categoryColor)
        .Field("_subcategoryData", &CategoryData::_subcategoryData);
}

DESCRIBE(HierarchyColorConfiguration) {
    type.Field("_categoryData", &HierarchyColorConfiguration::_categoryData);
}

// The destructor is pure to make the class abstract, but derived destructors still call it, so it
// needs this body.
HierarchyItem::~HierarchyItem() = default;

void HierarchyItem::Refresh() {
    const Transform* parent = transform().parent();
    // Looks only one level up: an item under a plain object gets null, even if an item sits
    // higher, and so does one without a parent.
    _parent = parent ? parent->GetComponent<HierarchyItem>() : nullptr;
}

Bounds HierarchyItem::CalculateBounds() const {
    // Starts as a point at the item's own position, so the box never takes in the world's origin
    // by accident. With no descendants it stays that point.
    Bounds box(transform().position(), Vector3::zero);
    for (const Ref<Transform>& descendant : TransformExtensions::GetAllChildren(transform())) {
        for (const Ref<Collider>& collider : descendant->GetComponents<Collider>())
            box.Encapsulate(collider->bounds());
        for (const Ref<Collider2D>& collider : descendant->GetComponents<Collider2D>())
            box.Encapsulate(collider->bounds());
        for (const Ref<Renderer>& renderer : descendant->GetComponents<Renderer>())
            box.Encapsulate(renderer->bounds());
        // Counts descendants that have neither collider nor renderer.
        box.Encapsulate(descendant->position());
    }
    return box;
}

void HierarchyItem::OnDrawGizmos() const {
    // Leaves before the walk over all descendants, which would otherwise run on each draw.
    if (!_showBounds)
        return;
    const Bounds box = CalculateBounds();
    BrindleToolsGizmos::DrawSolidWireCube(box.center, box.size(), _color);
}

void Category::Refresh() {
    HierarchyItem::Refresh();
    // Drops the entries of an earlier refresh, so that children since moved away do not linger.
    _subcategories.clear();
    for (const Ref<Category>& category :
         TransformExtensions::GetComponentsInDirectChildren(transform(), _subcategories))
        category->Refresh();
}

} // namespace BrindleTools::Hierarchy
