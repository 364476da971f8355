#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

/// A graphic whose material can be changed without affecting the others that were given the same one.
template <class Base>
class DynamicGraphic : public Base {
    REFLECTED_TEMPLATE(DynamicGraphic, Base) {}

public:
    /// Its own copy, made when it is first asked for; null while it has the standard material.
    Material* material() const override {
        if (!_overrideMaterial && Base::material())
            _overrideMaterial = Base::material()->Copy();
        return _overrideMaterial.Get();
    }

    /// Another material destroys the copy. The copy itself is what it has already.
    void setMaterial(Material* material) override {
        if (material == Base::material() || (material && material == _overrideMaterial.Get()))
            return;
        _overrideMaterial = nullptr;
        Base::setMaterial(material);
    }

    Material* materialForRendering() const override {
        return _overrideMaterial ? _overrideMaterial.Get() : Base::materialForRendering();
    }

protected:
    void TearDown() override {
        Base::TearDown();
        _overrideMaterial = nullptr;
    }

private:
    mutable Own<Material> _overrideMaterial;
};

class DynamicImage final : public DynamicGraphic<UIImage> {
    REFLECTED(DynamicImage, DynamicGraphic);
};

class DynamicText final : public DynamicGraphic<Text> {
    REFLECTED(DynamicText, DynamicGraphic);
};

} // namespace BT::Packages::UITools
