// Values by name, for session scripts and their transcripts.
#include <functional>
#include <map>

#include "app/TForm1.h"

namespace geoskop {

namespace {

std::string Number(double v)
{
    return ShortestText(v);
}

std::string Flag(bool b)
{
    return b ? "1" : "0";
}

std::optional<std::string> ControlValue(const ControlPtr& control)
{
    struct Visitor {
        std::string operator()(LabelControl* c) const { return c->caption; }
        std::string operator()(EditControl* c) const { return c->text; }
        std::string operator()(CheckBoxControl* c) const { return Flag(c->checked); }
        std::string operator()(RadioButtonControl* c) const { return Flag(c->checked); }
        std::string operator()(ButtonControl* c) const { return c->caption; }
        std::string operator()(ListControl* c) const
        {
            std::string out;
            for (std::size_t i = 0; i < c->items.size(); ++i) {
                if (i) out += "|";
                out += c->items[i];
            }
            return out;
        }
    };
    return std::visit(Visitor{}, control);
}

}  // namespace

std::optional<std::string> TForm1::Inspect(const std::string& name)
{
    const std::map<std::string, std::function<std::string()>> values = {
        {"NetCentreX", [this] { return Number(Net.NetCentreX); }},
        {"NetCentreY", [this] { return Number(Net.NetCentreY); }},
        {"NetRadius", [this] { return Number(Net.NetRadius); }},
        {"NetAspect", [this] { return Number(Net.NetAspect); }},
        {"NetPointX", [this] { return Number(NetPointX); }},
        {"NetPointY", [this] { return Number(NetPointY); }},
        {"DrawColor", [this] { return Number(DrawColor); }},
        {"PoleColor", [this] { return Number(PoleColor); }},
        {"PlaneColor", [this] { return Number(PlaneColor); }},
        {"FillColor", [this] { return Number(FillColor()); }},
        {"PopupPointX", [this] { return Number(PopupPointX); }},
        {"PopupPointY", [this] { return Number(PopupPointY); }},
        {"ActiveKind", [this] { return Number(static_cast<std::int32_t>(ActiveKind)); }},
        {"CurrentQ", [this] { return Number(CurrentQ); }},
        {"CurrentKl", [this] { return Number(CurrentKl); }},
        {"CurrentGt", [this] { return Number(CurrentGt); }},
        {"PickedQ[1]", [this] { return Number(PickedQ[0]); }},
        {"PickedQ[2]", [this] { return Number(PickedQ[1]); }},
        {"PickedKl[1]", [this] { return Number(PickedKl[0]); }},
        {"PickedKl[2]", [this] { return Number(PickedKl[1]); }},
        {"PickedIndex", [this] { return Number(PickedIndex); }},
        {"DragMode", [this] { return Number(static_cast<std::int32_t>(DragMode)); }},
        {"DragLastX", [this] { return Number(DragLastX); }},
        {"DragLastY", [this] { return Number(DragLastY); }},
        {"ConeAxisQ", [this] { return Number(ConeAxisQ); }},
        {"ConeAxisKl", [this] { return Number(ConeAxisKl); }},
        {"ConeHalfAngle", [this] { return Number(ConeHalfAngle); }},
        {"PairQ1", [this] { return Number(PairQ1); }},
        {"PairKl1", [this] { return Number(PairKl1); }},
        {"PairQ2", [this] { return Number(PairQ2); }},
        {"PairKl2", [this] { return Number(PairKl2); }},
        {"CommonPlaneQ", [this] { return Number(CommonPlaneQ); }},
        {"CommonPlaneKl", [this] { return Number(CommonPlaneKl); }},
        {"OpposedForces", [this] { return Number(OpposedForces); }},
        {"ResultQ", [this] { return Number(ResultQ); }},
        {"ResultKl", [this] { return Number(ResultKl); }},
        {"SaveSelectionRequested", [this] { return Flag(DualListDlg->SaveSelectionRequested()); }},
        {"ActiveFile", [this] { return ActiveFile; }},
        {"Caption", [this] { return Caption; }},
        {"Label1", [this] { return Label1Caption; }},
        {"Label2", [this] { return Label2Caption; }},
        {"Label3", [this] { return Label3Caption; }},
        {"Button2", [this] { return Button2Caption; }},
        {"Gauge1", [this] { return Number(Gauge1Progress); }},
        {"ScrollBar1", [this] { return Number(ScrollBar1.position); }},
        {"ScrollBar2", [this] { return Number(ScrollBar2.position); }},
        {"ColorGrid1.ForegroundIndex", [this] { return Number(ColorGrid1.ForegroundIndex); }},
        {"ColorGrid1.BackgroundIndex", [this] { return Number(ColorGrid1.BackgroundIndex); }},
        {"OpenDialog1.FilterIndex", [this] { return Number(OpenDialog1.filterIndex); }},
        {"Image1.Width", [this] { return Number(Image1.Width()); }},
        {"Image1.Height", [this] { return Number(Image1.Height()); }},
        {"Image1.PenColor", [this] { return Number(Image1.PenColor()); }},
        {"Image1.PenWidth", [this] { return Number(Image1.PenWidth()); }},
    };
    if (const auto it = values.find(name); it != values.end()) return it->second();

    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string owner = name.substr(0, dot);
    const std::string member = name.substr(dot + 1);

    for (Menu* menu : Menus()) {
        if (const MenuItem* item = menu->Find(owner)) {
            if (member == "caption") return item->caption;
            if (member == "enabled") return Flag(item->enabled);
            if (member == "shortcut") return item->shortcut;
            return std::nullopt;
        }
    }

    DialogModel* dialogs[] = {BtnBottomDlg.get(), BtnBottomDlg2.get(), BtnBottomDlg3.get(),
                              BtnBottomDlg5.get(), DualListDlg.get(), AboutBox.get()};
    const char* names[] = {"BtnBottomDlg", "BtnBottomDlg2", "BtnBottomDlg3", "BtnBottomDlg5", "DualListDlg", "AboutBox"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (owner != names[i] || !dialogs[i]) continue;
        if (member == "Caption") return dialogs[i]->Caption;
        const std::size_t sub = member.find('.');
        const std::string control = member.substr(0, sub);
        const NamedControl* c = dialogs[i]->Find(control);
        if (!c) return std::nullopt;
        if (sub != std::string::npos) {
            const std::string prop = member.substr(sub + 1);
            if (prop == "visible") {
                return std::visit([](auto* p) { return Flag(p->visible); }, c->control);
            }
            if (prop == "enabled") {
                if (auto* b = std::get_if<ButtonControl*>(&c->control)) return Flag((*b)->enabled);
            }
            if (prop == "count") {
                if (auto* l = std::get_if<ListControl*>(&c->control)) return Number((*l)->items.size());
            }
            return std::nullopt;
        }
        return ControlValue(c->control);
    }
    return std::nullopt;
}

}  // namespace geoskop
