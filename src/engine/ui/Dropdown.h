#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;
class Toggle;

/// One of a list of texts. While it is open, a copy of its list template shows them over everything else.
class Dropdown final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    REFLECTED(Dropdown, Selectable, IPointerClickHandler, ISubmitHandler);

public:
    /// Fired for every change, also one made by code.
    DesignerEvent<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    void AddOption(std::string option);
    void AddOptions(const std::vector<std::string>& options);
    /// Also sets the value to 0, without a word.
    void ClearOptions();

    /// The position of the chosen option.
    int value() const { return _value; }
    /// Clamped to the options.
    void setValue(int value);
    void SetValueWithoutNotify(int value);
    /// Puts the chosen option into the caption.
    void RefreshShownValue() const;

    bool isOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEventData&) override { Open(); }
    void OnSubmit() override { Open(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddBlocker(Canvas& canvas);
    std::vector<Ref<Toggle>> AddItems(Toggle& itemTemplate);
    void Choose(int index);
    void ScrollIfTooLong(const Canvas& root);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    /// An inactive child that holds one toggle with a text, under a layout group.
    Ref<RectTransform> _listTemplate;

    Ref<RectTransform> _list;
    Ref<SceneObject> _blocker;
    /// As high as the screen. Only a list that is higher has one.
    Ref<SceneObject> _viewport;
};

} // namespace Engine
