#pragma once
// The entry dialogs of the drawing commands and the element-kind chooser. Their OK
// handlers write the typed numbers into the current element; a field that does not hold
// a number is refused and nothing is stored.
#include "dialogs/DialogModel.h"

namespace geoskop {

// Dip direction and dip (or trend and plunge).
class TBtnBottomDlg : public DialogModel {
public:
    TBtnBottomDlg(double& currentQ, double& currentKl);
    std::string ClassName() const override { return "TBtnBottomDlg"; }
    std::vector<NamedControl> Controls() override;
    bool OKBtnClick(std::string& error) override;

    LabelControl Label1, Label2;
    EditControl Edit1, Edit2;
    ButtonControl OKBtn, CancelBtn;

private:
    double& currentQ_;
    double& currentKl_;
};

// The friction cone: axis and friction angle.
class TBtnBottomDlg2 : public DialogModel {
public:
    TBtnBottomDlg2(double& currentQ, double& currentKl, double& currentGt);
    std::string ClassName() const override { return "TBtnBottomDlg2"; }
    std::vector<NamedControl> Controls() override;
    bool OKBtnClick(std::string& error) override;

    LabelControl Label1, Label2, Label3;
    EditControl Edit1, Edit2, Edit3;
    ButtonControl OKBtn, CancelBtn;

private:
    double& currentQ_;
    double& currentKl_;
    double& currentGt_;
};

// A plane and the pitch of a lineation in it.
class TBtnBottomDlg3 : public DialogModel {
public:
    TBtnBottomDlg3(double& currentQ, double& currentKl, double& currentGt);
    std::string ClassName() const override { return "TBtnBottomDlg3"; }
    std::vector<NamedControl> Controls() override;
    std::string InitialFocus() const override { return "Edit1"; }
    bool OKBtnClick(std::string& error) override;

    LabelControl Label1, Label2, Label3;
    EditControl Edit1, Edit2, Edit3;
    CheckBoxControl CheckBox1, CheckBox2;
    ButtonControl OKBtn, CancelBtn;

private:
    double& currentQ_;
    double& currentKl_;
    double& currentGt_;
};

// The element-kind chooser; the command that shows it reads the radio buttons.
class TBtnBottomDlg5 : public DialogModel {
public:
    TBtnBottomDlg5();
    std::string ClassName() const override { return "TBtnBottomDlg5"; }
    std::vector<NamedControl> Controls() override;

    RadioButtonControl RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
        RadioButton7;
    LabelControl Label1;
    ButtonControl OKBtn, CancelBtn;
};

}  // namespace geoskop
