#include "dialogs/DualListDlg.h"

#include <algorithm>
#include <utility>

namespace geoskop {

namespace {

void ForgetCaret(ListControl& list)
{
    if (list.itemIndex >= static_cast<int>(list.items.size())) list.itemIndex = -1;
}

// Adds unselected items: at the end of an unsorted list, or merged into a sorted one
// after equal texts already there. The batch is sorted once and merged, so filling a
// sorted list with n items costs n log n, not n squared.
void AddItems(ListControl& list, std::vector<std::string> added)
{
    if (added.empty()) return;
    if (!list.sorted) {
        list.items.insert(list.items.end(), std::make_move_iterator(added.begin()),
                          std::make_move_iterator(added.end()));
        list.selected.resize(list.items.size(), false);
        return;
    }
    // Equal texts are interchangeable (all arrive unselected), so no stable sort is needed.
    std::sort(added.begin(), added.end());
    if (list.items.empty()) {
        list.items = std::move(added);
        list.selected.assign(list.items.size(), false);
        list.itemIndex = -1;
        return;
    }
    std::vector<std::string> items;
    std::vector<bool> selected;
    items.reserve(list.items.size() + added.size());
    selected.reserve(items.capacity());
    std::size_t i = 0, j = 0;
    while (i < list.items.size() || j < added.size()) {
        // On equal texts the item already in the list goes first.
        if (j == added.size() || (i < list.items.size() && !(added[j] < list.items[i]))) {
            items.push_back(std::move(list.items[i]));
            selected.push_back(list.selected[i]);
            ++i;
        } else {
            items.push_back(std::move(added[j]));
            selected.push_back(false);
            ++j;
        }
    }
    list.items = std::move(items);
    list.selected = std::move(selected);
    list.itemIndex = -1;
}

void Empty(ListControl& list)
{
    list.items.clear();
    list.selected.clear();
    list.itemIndex = -1;
}

}  // namespace

TDualListDlg::TDualListDlg()
{
    Caption = "ΛΙΣΤΑ ΕΠΙΛΟΓΗΣ ΜΕΤΡΗΣΕΩΝ .";
    ClientWidth = 347;
    ClientHeight = 255;
    SrcLabel.bounds = {8, 8, 121, 16};
    Label1.bounds = {129, 7, 0, 0};
    DstLabel.bounds = {192, 8, 145, 16};
    SrcList.bounds = {8, 24, 144, 185};
    DstList.bounds = {192, 24, 144, 185};
    IncludeBtn.bounds = {160, 32, 24, 24};
    IncAllBtn.bounds = {160, 64, 24, 24};
    ExcludeBtn.bounds = {160, 96, 24, 24};
    ExAllBtn.bounds = {160, 128, 24, 24};
    Button1.bounds = {0, 220, 77, 27};
    OKBtn.bounds = {92, 220, 77, 27};
    CancelBtn.bounds = {176, 220, 77, 27};
    HelpBtn.bounds = {260, 220, 77, 27};
    SrcLabel.caption = "ΛΙΣΤΑ ΠΡΟΛΕΥΣΗΣ :";
    Label1.caption = "Label1";
    DstLabel.caption = "ΛΙΣΤΑ ΝΕΩΝ ΕΠΙΛΟΓΩΝ :";
    SrcList.sorted = true;
    DstList.sorted = false;
    IncludeBtn.caption = ">";
    IncAllBtn.caption = ">>";
    ExcludeBtn.caption = "<";
    ExcludeBtn.enabled = false;
    ExAllBtn.caption = "<<";
    ExAllBtn.enabled = false;
    Button1.caption = "ΧΡΩΜΑ...";
    OKBtn.caption = "OK";
    CancelBtn.caption = "Cancel";
    HelpBtn.caption = "&SAVE";

    IncludeBtn.onClick = [this] { IncludeBtnClick(); };
    IncAllBtn.onClick = [this] { IncAllBtnClick(); };
    ExcludeBtn.onClick = [this] { ExcludeBtnClick(); };
    ExAllBtn.onClick = [this] { ExcAllBtnClick(); };
    Button1.onClick = [this] { Button1Click(); };
    HelpBtn.onClick = [this] { HelpBtnClick(); };
}

std::vector<NamedControl> TDualListDlg::Controls()
{
    return {
        {"SrcLabel", &SrcLabel},     {"Label1", &Label1},         {"DstLabel", &DstLabel},
        {"SrcList", &SrcList},       {"IncludeBtn", &IncludeBtn}, {"IncAllBtn", &IncAllBtn},
        {"ExcludeBtn", &ExcludeBtn}, {"ExAllBtn", &ExAllBtn},     {"DstList", &DstList},
        {"Button1", &Button1},       {"OKBtn", &OKBtn},           {"CancelBtn", &CancelBtn},
        {"HelpBtn", &HelpBtn},
    };
}

void TDualListDlg::Prepare(std::vector<std::string> entries)
{
    Empty(SrcList);
    Empty(DstList);
    AddItems(SrcList, std::move(entries));
    SrcList.hasFocus = false;
    DstList.hasFocus = false;
    IncludeBtn.enabled = true;
    IncAllBtn.enabled = true;
    ExcludeBtn.enabled = false;
    ExAllBtn.enabled = false;
    SetSaveSelectionRequested(false);
}

void TDualListDlg::ClearLists()
{
    Empty(SrcList);
    Empty(DstList);
}

int TDualListDlg::GetFirstSelection(const ListControl& list)
{
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (i < list.selected.size() && list.selected[i]) return static_cast<int>(i);
    }
    return -1;
}

void TDualListDlg::MoveSelected(ListControl& list, ListControl& items)
{
    list.selected.resize(list.items.size(), false);
    std::vector<std::string> moved;
    for (std::size_t i = list.items.size(); i-- > 0;) {
        if (list.selected[i]) moved.push_back(list.items[i]);
    }
    if (moved.empty()) return;
    // Removing all at once keeps a large selection linear.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.selected[i]) continue;
        if (kept != i) list.items[kept] = std::move(list.items[i]);
        list.selected[kept] = false;
        ++kept;
    }
    list.items.resize(kept);
    list.selected.resize(kept);
    ForgetCaret(list);
    AddItems(items, std::move(moved));
}

void TDualListDlg::SetItem(ListControl& list, int index)
{
    ListControl& other = &list == &SrcList ? DstList : SrcList;
    other.hasFocus = false;
    list.hasFocus = true;
    const int last = static_cast<int>(list.items.size()) - 1;
    if (index < 0) index = 0;
    if (index > last) index = last;
    if (index >= 0) {
        list.selected.resize(list.items.size(), false);
        list.selected[static_cast<std::size_t>(index)] = true;
        list.itemIndex = index;
    }
    SetButtons();
}

void TDualListDlg::SetButtons()
{
    const bool src = !SrcList.items.empty();
    const bool dst = !DstList.items.empty();
    IncludeBtn.enabled = src;
    IncAllBtn.enabled = src;
    ExcludeBtn.enabled = dst;
    ExAllBtn.enabled = dst;
}

void TDualListDlg::IncludeBtnClick()
{
    const int i = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, i);
}

void TDualListDlg::ExcludeBtnClick()
{
    const int i = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, i);
}

void TDualListDlg::IncAllBtnClick()
{
    std::vector<std::string> all = std::move(SrcList.items);
    Empty(SrcList);
    AddItems(DstList, std::move(all));
    SetItem(SrcList, 0);
}

void TDualListDlg::ExcAllBtnClick()
{
    std::vector<std::string> all = std::move(DstList.items);
    Empty(DstList);
    AddItems(SrcList, std::move(all));
    SetItem(DstList, 0);
}

void TDualListDlg::HelpBtnClick()
{
    SetSaveSelectionRequested(true);
}

void TDualListDlg::Button1Click()
{
    if (onChooseColor) onChooseColor();
}

}  // namespace geoskop
