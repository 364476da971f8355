#pragma once

// The debug sheet: a stack of pages of cells that a game fills with its own developer tools.
//
//     class CheatsPage : public DebugPage {
//         REFLECTED(CheatsPage, DebugPage);
//     public:
//         std::string Title() const override { return "Cheats"; }
//         Routine Initialize() override {
//             AddSwitch(Cheats::GOD_MODE, "God Mode", {}, [](bool on) { Cheats::GOD_MODE = on; });
//             AddPageLink<MorePage>("More");
//             co_return;
//         }
//     };
//
//     sheet->PushPage<CheatsPage>();
//
// A page adds its cells in its build routine; each `Add` answers the cell's id, with which the page later redraws or
// removes it. Cells of equal priority keep the order in which they were added; a higher priority comes first.

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Scheduler.h"
#include "uitools/Prelude.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Sprite;
class Text;
class Button;
} // namespace Engine

namespace BT::Packages::UITools::Debugging {

class DebugPage;
class DebugSheet;

/// What every cell shows: a text, and perhaps a smaller second line, an icon and colours of its own.
class CellModel : public Object {
    REFLECTED(CellModel, Object);

public:
    std::string text;
    std::optional<std::string> subText;
    std::optional<Color> textColor;
    std::optional<Color> subTextColor;
    Ref<Sprite> icon;
    std::optional<Color> iconColor;
    /// A cell that is not is shown greyed and ignores taps and edits.
    bool interactable = true;
};

/// Text only.
class LabelCellModel : public CellModel {
    REFLECTED(LabelCellModel, CellModel);
};

class ButtonCellModel : public CellModel {
    REFLECTED(ButtonCellModel, CellModel);

public:
    Action<> onClicked;
    /// Draws the arrow that says the tap leads somewhere.
    bool showArrow = false;
};

/// Buttons side by side in one cell; each draws its own text.
class ButtonRowCellModel : public CellModel {
    REFLECTED(ButtonRowCellModel, CellModel);

public:
    std::vector<Shared<ButtonCellModel>> buttons;
};

class SwitchCellModel : public CellModel {
    REFLECTED(SwitchCellModel, CellModel);

public:
    bool value = false;
    /// With the new value, after a tap. Setting `value` from code fires nothing.
    Action<bool> onValueChanged;
};

class SliderCellModel : public CellModel {
    REFLECTED(SliderCellModel, CellModel);

public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// How the value is written beside the slider, as for `Format`: "{0:F2}".
    std::string valueTextFormat = "{0:F2}";
    /// While the slider is dragged, with the new value.
    Action<float> onValueChanged;
};

/// A choice of one text among several, which the developer confirms.
class PickerCellModel : public CellModel {
    REFLECTED(PickerCellModel, CellModel);

public:
    const std::vector<std::string>& options() const { return _options; }
    /// Keeps the active index when it is still inside the new options, and else makes it 0.
    void SetOptions(std::vector<std::string> options);
    int activeOptionIndex() const { return _activeOptionIndex; }
    /// Clamped to the options; fires nothing.
    void setActiveOptionIndex(int index);
    /// The active option's text, or empty without options.
    std::string activeOption() const;

    /// With the index that was confirmed, which is then active.
    Event<int> onConfirmed;

    /// What a tap does: steps to the next option, wrapping, and confirms it.
    void ConfirmNext();
    void Confirm(int index);

private:
    std::vector<std::string> _options;
    int _activeOptionIndex = 0;
};

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputFieldCellModel : public CellModel {
    REFLECTED(InputFieldCellModel, CellModel);

public:
    /// The field's text; `text` is its caption.
    std::string value;
    std::string placeholder;
    InputContentType contentType = InputContentType::Standard;
    /// After each edit, with the field's text.
    Action<std::string> onValueChanged;
    /// When the developer leaves the field, with its text.
    Action<std::string> onEndEdit;
};

/// Opens another page. `make` builds it; `onLoad` runs on the new page before its build routine.
class PageLinkCellModel : public CellModel {
    REFLECTED(PageLinkCellModel, CellModel);

public:
    std::function<Own<DebugPage>()> make;
    Action<DebugPage&> onLoad;
    /// The title the opened page shows in place of its own.
    std::optional<std::string> titleOverride;
};

/// One screen of the sheet. The sheet makes it, runs `Initialize`, pushes it, calls `DidPushEnter`, redraws its cells
/// every frame while it is on top, and runs `Cleanup` when it is popped.
class DebugPage : public Object {
    REFLECTED(DebugPage, Object);

public:
    ~DebugPage() override;

    virtual std::string Title() const { return "Debug"; }
    /// The title shown: an override given by the link that opened the page, or `Title()`.
    std::string shownTitle() const { return _titleOverride ? *_titleOverride : Title(); }

    /// The build routine. It may wait; the page shows the cells that are added as they come.
    virtual Routine Initialize();
    /// After the page has been pushed onto the sheet.
    virtual void DidPushEnter() {}
    /// While the page is on top, once a frame.
    virtual void Update(float deltaTime);
    /// When the page is popped, before it is dropped.
    virtual Routine Cleanup();

    int AddItem(Shared<CellModel> model, int priority = 0);
    int AddLabel(std::string text, std::optional<std::string> subText = {}, std::optional<Color> textColor = {},
                 std::optional<Color> subTextColor = {}, int priority = 0);
    int AddButton(std::string text, std::optional<std::string> subText, Action<> onClicked,
                  std::optional<Color> textColor = {}, std::optional<Color> subTextColor = {}, int priority = 0);
    int AddButtonRow(std::vector<Shared<ButtonCellModel>> buttons, int priority = 0);
    int AddSwitch(bool value, std::string text, std::optional<std::string> subText, Action<bool> onValueChanged,
                  int priority = 0);
    int AddSlider(float value, float minValue, float maxValue, std::string text, std::optional<std::string> subText,
                  Action<float> onValueChanged, bool wholeNumbers = false, std::string valueTextFormat = "{0:F2}",
                  int priority = 0);
    int AddPicker(Shared<PickerCellModel> picker, int priority = 0);
    int AddInputField(std::string value, std::string text, std::optional<std::string> subText,
                      Action<std::string> onValueChanged, int priority = 0);
    int AddPageLink(std::string text, std::function<Own<DebugPage>()> make, Action<DebugPage&> onLoad = {},
                    std::optional<std::string> subText = {}, std::optional<std::string> titleOverride = {},
                    int priority = 0);
    template <class TPage>
    int AddPageLink(std::string text, Action<TPage&> onLoad = {}, std::optional<std::string> subText = {},
                    std::optional<std::string> titleOverride = {}, int priority = 0) {
        Action<DebugPage&> load;
        if (onLoad)
            load = [onLoad](DebugPage& page) { onLoad(static_cast<TPage&>(page)); };
        return AddPageLink(
            std::move(text), [] { return Own<DebugPage>(Make<TPage>()); }, std::move(load), std::move(subText),
            std::move(titleOverride), priority);
    }

    /// The cell's model, or null when no cell has the id.
    Shared<CellModel> GetItem(int id) const;
    /// Redraws one cell after its model has changed.
    void RefreshCellAt(int id);
    void RemoveItem(int id);

    struct Item {
        int id;
        int priority;
        Shared<CellModel> model;
    };
    /// In the order they are shown.
    const std::vector<Item>& items() const { return _items; }
    /// Counts up whenever a cell is added, removed or redrawn, so that a view knows what to draw again.
    int revision() const { return _revision; }
    /// The ids of the cells redrawn since the view last asked.
    std::vector<int> TakeRefreshedIds();

    Ref<DebugSheet> sheet() const { return _sheet; }

private:
    friend class DebugSheet;

    std::vector<Item> _items;
    std::vector<int> _refreshed;
    int _nextId = 1;
    int _revision = 0;
    Ref<DebugSheet> _sheet;
    std::optional<std::string> _titleOverride;
};

/// Lists the properties of one object, name and value, and reads the values again every frame.
class PropertyListDebugPage : public DebugPage {
    REFLECTED(PropertyListDebugPage, DebugPage);

public:
    std::string Title() const override;
    Routine Initialize() override;
    void Update(float deltaTime) override;

protected:
    /// The class whose properties are listed; its name is the title.
    virtual const Type& targetType() const = 0;
    /// The object read; null shows "[null]" for every value.
    virtual Ref<Object> targetObject() = 0;
    /// Properties and fields, in the order the class describes them; those of its bases first.
    virtual bool includesFields() const { return false; }
    /// Names that are left out.
    virtual std::vector<std::string> ignoredPropertyNames() const { return {}; }
    /// Names whose values are read every frame; the others are read once. Empty reads none again.
    virtual std::vector<std::string> updatedPropertyNames() const { return {}; }

private:
    struct Row {
        int id;
        const Member* member;
        bool updated;
    };
    void ReadRow(const Row& row);

    std::vector<Row> _rows;
};

/// The sheet's component: its stack of pages and their drawing. It sits on a canvas made from the template
/// "DebugSheet"; `Show` and `Hide` switch its body, and leave its own object active, so that a page that is still
/// building while the sheet is hidden goes on building.
class DebugSheet : public Component {
    REFLECTED(DebugSheet, Component);

public:
    /// Makes, builds and pushes a page; answers it.
    template <class TPage>
    TPage& PushPage(std::optional<std::string> titleOverride = {}, Action<TPage&> onLoad = {}) {
        Own<TPage> page = Make<TPage>();
        TPage& pushed = *page;
        if (onLoad)
            onLoad(pushed);
        PushPage(Own<DebugPage>(std::move(page)), std::move(titleOverride));
        return pushed;
    }
    void PushPage(Own<DebugPage> page, std::optional<std::string> titleOverride = {});
    /// Pops the top page, unless it is the only one.
    void PopPage();
    /// Pops every page but the first.
    void PopToRoot();
    Ref<DebugPage> currentPage() const;
    int pageCount() const { return static_cast<int>(_pages.size()); }

    bool isShown() const { return _isShown; }
    void Show();
    void Hide();
    void Toggle() { _isShown ? Hide() : Show(); }

    /// What taps on the cells do, also without a view: the cell with the id at the top page.
    void Tap(int id);
    /// A tap on one button of a row of buttons.
    void Tap(int id, int buttonIndex);
    void ChangeValue(int id, float value);
    void ChangeText(int id, std::string text, bool endEdit = true);

    void Update();

private:
    void Redraw();
    void DrawCell(const DebugPage::Item& item, SceneObject& row);
    void Rebuild();

    std::vector<Own<DebugPage>> _pages;
    struct Retired {
        Own<DebugPage> page;
        RoutineHandle cleanup;
    };
    /// Popped pages, kept until their clean-up has run.
    std::vector<Retired> _retired;
    bool _isShown = false;
    int _drawnRevision = -1;
    Ref<DebugPage> _drawnPage;

    Ref<SceneObject> _body;
    Ref<RectTransform> _content;
    Ref<Text> _titleText;
    Ref<Button> _backButton;
    Ref<Button> _closeButton;
    Ref<SceneObject> _labelTemplate;
    Ref<SceneObject> _buttonTemplate;
    Ref<SceneObject> _switchTemplate;
    Ref<SceneObject> _sliderTemplate;
    Ref<SceneObject> _pickerTemplate;
    Ref<SceneObject> _inputFieldTemplate;
    Ref<SceneObject> _pageLinkTemplate;
    Ref<SceneObject> _buttonRowTemplate;
    Ref<SceneObject> _rowButtonTemplate;
    std::vector<Ref<SceneObject>> _rows;
};

} // namespace BT::Packages::UITools::Debugging
