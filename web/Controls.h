// A page's controls, each named as in the window's form, and the request a page's calculation reads from them: a
// list and the items it offers, a check box, a numeric field and the range its text is read in.
#pragma once

#include "rules/CalcOutcome.h"
#include "rules/FieldText.h"

#include "web/ModuleText.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Items = std::vector<std::string_view> (*)();

inline std::vector<std::string_view> LevelNames()
{
    return {std::begin(SkillLevelNames), std::end(SkillLevelNames)};
}

// A list starts with nothing chosen, as the window's do, or with its first item where the window's does; a creature
// list offers no items of its own: CreatureOffer finds them.
template <typename Request> struct ListControl
{
    std::string_view Name;
    std::string Request::*Text;
    Items Offered = nullptr;
    bool StartsWithFirst = false;
};

template <typename Request> struct BoxControl
{
    std::string_view Name;
    bool Request::*Checked;
};

template <typename Request> struct FieldControl
{
    std::string_view Name;
    int Request::*Value;
    FieldRange Range;
};

template <typename Request> struct Controls
{
    std::span<const ListControl<Request>> Lists;
    std::span<const BoxControl<Request>> Boxes;
    std::span<const FieldControl<Request>> Fields;
};

template <typename Control> const Control *Find(std::span<const Control> controls, std::string_view name)
{
    const auto found =
        std::find_if(controls.begin(), controls.end(), [name](const Control &control) { return control.Name == name; });
    return found == controls.end() ? nullptr : &*found;
}

// The request is one line "Name=text" for each control that has a say: a list's chosen item, a check box that is
// checked, a field's text. A control left out keeps its start value; a field reads its text as the window's field
// reads it, the minimum when it is no number.
template <typename Request> Request ReadRequest(const Controls<Request> &controls)
{
    Request request;
    std::u16string_view rest = InputText();
    while (!rest.empty()) {
        const std::u16string_view line = rest.substr(0, rest.find(u'\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const std::size_t equals = std::min(line.find(u'='), line.size());
        const std::string name = Narrow(line.substr(0, equals));
        const std::u16string_view text = line.substr(std::min(equals + 1, line.size()));
        if (const ListControl<Request> *list = Find(controls.Lists, name))
            request.*list->Text = Narrow(text);
        else if (const BoxControl<Request> *box = Find(controls.Boxes, name))
            request.*box->Checked = true;
        else if (const FieldControl<Request> *field = Find(controls.Fields, name))
            request.*field->Value = ReadWholeNumber(text).value_or(field->Range.Minimum);
    }
    return request;
}
