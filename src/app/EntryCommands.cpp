// The drawing menu: elements typed into the entry dialogs, and the element-kind chooser.
#include "app/TForm1.h"
#include "geometry/OrientationArithmetic.h"

namespace geoskop {

void TForm1::DrawLineation(int kind, double& q, double& kl, double gt)
{
    switch (kind) {
    case 6:
        epoloi(q, kl, Image1);
        DRAWARC(q, kl, gt, DrawColor, Image1);
        break;
    case 3:
        epoloi(q, kl, Image1);
        ANDRAWARC(q, kl, gt, DrawColor, Image1);
        break;
    default:
        ODRAWARC(q, kl, DrawColor, Image1);  // brings its own dot
        break;
    }
}

void TForm1::EntryCommand(const char* caption)
{
    // The rock-slope command hides the second field for one of its questions.
    BtnBottomDlg->Label2.visible = true;
    BtnBottomDlg->Edit2.visible = true;
    BtnBottomDlg->Caption = caption;
}

void TForm1::N1Click()
{
    COPYSCR();
    EntryCommand("ΣΤΟΙΧΕΙΑ ΕΠΙΦΑΝΕΙΑΣ");
    if (ShowModal(*BtnBottomDlg) == ModalResult::Ok) dpm(CurrentQ, CurrentKl, Image1);
}

void TForm1::N2Click()
{
    COPYSCR();
    EntryCommand("ΣΤΟΙΧΕΙΑ ΠΟΛΟΥ");
    if (ShowModal(*BtnBottomDlg) == ModalResult::Ok) Gpoloi(CurrentQ, CurrentKl, Image1);
}

void TForm1::N26Click()
{
    COPYSCR();
    Orientation pole = PoleOfPlane(CurrentQ, CurrentKl);
    Gpoloi(pole.q, pole.kl, Image1);
}

void TForm1::N3Click()
{
    COPYSCR();
    EntryCommand("ΓΡΑΜΜΩΣΗ ΚΑΝΟΝΙΚΗ .");
    if (ShowModal(*BtnBottomDlg) == ModalResult::Ok) DrawLineation(6, CurrentQ, CurrentKl, kSingleArrow);
}

void TForm1::N19Click()
{
    COPYSCR();
    EntryCommand("ΓΡΑΜΜΩΣΗ ΑΝΑΣΤΡΟΦΗ .");
    if (ShowModal(*BtnBottomDlg) == ModalResult::Ok) DrawLineation(3, CurrentQ, CurrentKl, kSingleArrow);
}

void TForm1::N20Click()
{
    COPYSCR();
    EntryCommand("ΓΡΑΜΜΩΣΗ ΟΡΙΖΟΝΤΙΑΣ ΜΕΤ/ΣΗΣ .");
    if (ShowModal(*BtnBottomDlg) == ModalResult::Ok) DrawLineation(7, CurrentQ, CurrentKl, kSingleArrow);
}

void TForm1::PitchCommand(int kind)
{
    COPYSCR();
    if (ShowModal(*BtnBottomDlg3) != ModalResult::Ok) return;
    if (BtnBottomDlg3->CheckBox1.checked) dpm(CurrentQ, CurrentKl, Image1);
    if (!BtnBottomDlg3->CheckBox2.checked) return;
    double hf = 0, hkl = 0;
    pitch(CurrentQ, CurrentKl, CurrentGt, hf, hkl);
    DrawLineation(kind, hf, hkl, kSingleArrow);
}

void TForm1::N23Click()
{
    PitchCommand(6);
}

void TForm1::N24Click()
{
    PitchCommand(3);
}

void TForm1::N25Click()
{
    PitchCommand(7);
}

void TForm1::N22Click()
{
    COPYSCR();
    if (ShowModal(*BtnBottomDlg2) != ModalResult::Ok) return;
    epoloi(CurrentQ, CurrentKl, Image1);
    cdc(CurrentQ, CurrentKl, CurrentGt, Image1);
}

void TForm1::Button2Click()
{
    EventScope scope(*this);
    if (ShowModal(*BtnBottomDlg5) != ModalResult::Ok) return;
    struct Choice {
        const RadioButtonControl& radio;
        int kind;
        const char* caption;
    };
    const TBtnBottomDlg5& d = *BtnBottomDlg5;
    const Choice order[] = {
        {d.RadioButton1, 0, "ΠΟΛΟΙ.."},
        {d.RadioButton2, 2, "ΕΠΙΦΑΝEΙΕΣ.."},
        {d.RadioButton4, 4, "ΠΟΛΟΙ ΕΠΙΦΑΝEΙΩΝ"},
        {d.RadioButton5, 5, "ΕΠΙΦΑΝEΙΕΣ ΠΟΛΩΝ"},
        {d.RadioButton6, 6, "ΓΡ. ΚΑΝΟΝΙΚΕΣ"},
        {d.RadioButton3, 3, "ΓΡ. ΑΝΑΣΤΡΟΦΕΣ"},
        {d.RadioButton7, 7, "ΓΡ. ΟΡ/ΑΣ ΜΕΤ/ΣΗΣ"},
    };
    for (const Choice& c : order) {
        if (c.radio.checked) {
            ActiveKind = c.kind;
            Button2Caption = c.caption;
            return;
        }
    }
}

}  // namespace geoskop
