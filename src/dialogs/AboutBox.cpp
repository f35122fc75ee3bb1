#include "dialogs/AboutBox.h"

namespace geoskop {

TAboutBox::TAboutBox(bool compact, const std::string& version, const std::string& link)
{
    Caption = "ΓΕΩΣΚΟΠ";
    ClientWidth = compact ? 212 : 226;
    ClientHeight = compact ? 337 : 351;
    const int w = ClientWidth - 16;
    Panel = {8, 8, w, ClientHeight - 56};
    ProgramIcon = {(ClientWidth - 150) / 2, 16, 150, 173};
    ProductName.caption = "ΓΕΩΣΚΟΠ 32BIT";
    ProductName.bounds = {16, 194, w - 16, 16};
    Version.caption = "ΕΚΔΟΣΗ " + version;
    Version.bounds = {16, 212, w - 16, 16};
    Copyright.caption = "ΠΡΟΓΡΑΜΜΑ ΔΟΜΙΚΗΣ ΓΕΩΛΟΓΙΑΣ";
    Copyright.bounds = {16, 230, w - 16, 16};
    Comments.caption = "ΓΙΑ ΤΟΥΣ ΓΕΩΛΟΓΟΥΣ ΤΟΥ ΠΕΔΙΟΥ";
    Comments.bounds = {16, 248, w - 16, 16};
    Year.caption = "2026";
    Year.bounds = {16, 266, w - 16, 16};
    LinkLabel.caption = link;
    LinkLabel.visible = !link.empty();
    LinkLabel.bounds = {16, compact ? 272 : 284, w - 16, 16};
    LinkLabel.hint = "Κάνε κλικ για να ανοίξει η προσωπική μου ιστοσελίδα.";
    LinkLabel.onClick = [this] {
        if (onOpenLink) onOpenLink(LinkLabel.caption);
    };
    OKBtn.caption = "OK";
    OKBtn.bounds = {(ClientWidth - 77) / 2, ClientHeight - 40, 77, 27};
}

std::vector<NamedControl> TAboutBox::Controls()
{
    std::vector<NamedControl> c{{"ProductName", &ProductName}, {"Version", &Version}, {"Copyright", &Copyright},
                                {"Comments", &Comments},       {"Year", &Year}};
    if (LinkLabel.visible) c.push_back({"LinkLabel", &LinkLabel});
    c.push_back({"OKBtn", &OKBtn});
    return c;
}

}  // namespace geoskop
