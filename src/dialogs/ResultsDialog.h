#pragma once
// The results dialog shared by the composition of forces and the cone statistics: five
// labels that the command fills, three "draw it" check boxes under the first, second and
// fourth label, and OK. The composition hides the check boxes; the statistics show them
// again and keep whatever the user last ticked.
#include "dialogs/DialogModel.h"

namespace geoskop {

class TBtnBottomDlg6 : public DialogModel {
public:
    TBtnBottomDlg6();
    std::string ClassName() const override { return "TBtnBottomDlg6"; }
    std::vector<NamedControl> Controls() override;

    // Shows or hides the three check boxes together.
    void ShowCheckBoxes(bool visible);

    LabelControl Label1, Label2, Label3, Label4, Label5;
    CheckBoxControl CheckBox1, CheckBox2, CheckBox3;
    ButtonControl OKBtn;
};

}  // namespace geoskop
