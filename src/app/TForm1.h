#pragma once
// TForm1: the main window as data and behaviour. It holds the module state the handlers
// share, the visible state of the window (label captions, gauge, Button2, menus, scroll
// bars), the dialogs, and every command handler. The shells (Qt, session scripts) render
// that state and forward the user's events to the public event entry points below; they
// hold no behaviour of their own.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppSettings.h"
#include "app/Menu.h"
#include "app/Shell.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DualListDlg.h"
#include "dialogs/EntryDialogs.h"
#include "files/MeasurementRecord.h"
#include "net/TFormd.h"
#include "text/Format.h"

namespace geoskop {

class TForm1 : public TFormd {
public:
    TForm1(const BuildVariant& variant, Shell& shell, AppSettings settings);
    ~TForm1() override;

    // Creates the windows in their start-up order; creating the main window draws the net.
    void Start();

    // ---- events from the shell; each runs to completion --------------------------------------
    // A menu item chosen by the user. False (and nothing runs) when it is disabled or unknown.
    bool MenuCommand(const std::string& item);
    // A shortcut key ("F5", "Ctrl+Z" ...); false when no enabled item carries it.
    bool ShortcutKey(const std::string& key);
    void Image1MouseDown(MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    // A button pressed and released on the colour grid over cell `index`.
    void ColorGridClick(MouseButton button, int index);
    void Button2Click();
    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    // The main window closes: the closing picture, the About box, the clipboard.
    void FormClose();

    // The value behind a name, as session scripts show it (state, captions, menu item
    // states "N31.enabled", dialog controls "BtnBottomDlg.Edit1"); nothing for an unknown
    // name.
    std::optional<std::string> Inspect(const std::string& name);

    // ---- visible state of the main window --------------------------------------------------
    std::string Caption;
    std::string Label1Caption = "ΔΚ / ΓΚ    : / ";
    std::string Label2Caption = "ΕΝΕΡΓΕΣ ΜΕΤΡΗΣΕΙΣ ..";
    std::string Label3Caption = "ΕΝΕΡΓΟ ΑΡΧΕΙΟ .";
    std::string Button2Caption = "ΠΟΛΟΙ...";
    int Gauge1Progress = 0;
    int ScrollBar1Position = 0;
    int ScrollBar2Position = 0;
    Menu MainMenu1;
    Menu PopupMenu1;
    Menu PopupMenu2;
    Menu PopupMenu3;
    bool Closed = false;

    // ---- module state of the handlers --------------------------------------------------------
    std::array<double, 2> PickedQ{};   // slots 1 and 2
    std::array<double, 2> PickedKl{};
    std::int32_t DragMode = 0;
    std::int32_t DragLastX = 1;
    std::int32_t DragLastY = 1;
    double ConeAxisQ = 0;
    double ConeAxisKl = 0;
    double ConeHalfAngle = 0;
    double PairQ1 = 0, PairKl1 = 0, PairQ2 = 0, PairKl2 = 0;
    double ResultQ = 0, ResultKl = 0;
    bool SaveSelectionRequested = false;
    // The active measurement file (full path); empty when none. Label3 shows it, but the
    // label is also written by other commands, so it is kept on its own.
    std::string ActiveFile;

    FileDialogModel OpenDialog1;
    FileDialogModel SaveDialog1;

    // ---- dialogs, created once at start-up -------------------------------------------------
    std::unique_ptr<TBtnBottomDlg> BtnBottomDlg;
    std::unique_ptr<TBtnBottomDlg2> BtnBottomDlg2;
    std::unique_ptr<TBtnBottomDlg3> BtnBottomDlg3;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TDualListDlg> DualListDlg;
    std::unique_ptr<TBtnBottomDlg5> BtnBottomDlg5;

    const AppSettings& Settings() const { return settings_; }
    const NumberFormat& Numbers() const { return settings_.numbers; }

    // ---- message helpers ----------------------------------------------------------------------
    void mess(const std::string& s);
    ModalResult mes(const std::string& s11, const std::string& S22);

    // ---- command handlers ---------------------------------------------------------------------
    // Drawing menu.
    void N1Click();
    void N2Click();
    void N26Click();
    void N3Click();
    void N19Click();
    void N20Click();
    void N23Click();
    void N24Click();
    void N25Click();
    void N22Click();
    // Popup menu of a left click.
    void N8Click();
    void N9Click();
    void N10Click();
    void N17Click();
    void N11Click();
    void N12Click();
    void N44Click();
    // Popup menu of a right click: moving a plane or a cone.
    void N34Click();
    void N35Click();
    void N36Click();
    void N37Click();
    // Measurement files.
    void N47Click();
    void N48Click();
    void N50Click();
    void N51Click();
    void N52Click();
    void N53Click();
    void N54Click();
    void N28Click();
    void N61Click();
    // Clearing, help and exit.
    void N21Click();
    void N16Click();
    void N32Click();
    void N59Click();
    // Arrows of a single element typed or clicked are the large ones; files hold many
    // elements, and their arrows are the small ones.
    static constexpr double kSingleArrow = 0;
    static constexpr double kFileArrow = 1.0;
    // A lineation of element kind 3, 6 or 7 at (q, kl): the dot and the reverse or the
    // normal arrow of size gt, or the strike-slip symbol.
    void DrawLineation(int kind, double& q, double& kl, double gt);
    // Draws the current element (CurrentQ, CurrentKl) as the element kind ActiveKind.
    void DrawAsActiveKind();

    Shell& GetShell() { return shell_; }

    void EnableUndo(bool on) override;
    bool UndoEnabled() const override;

protected:
    // Modal interactions go through these so that a command posted from a popup menu runs
    // when the next one opens.
    ModalResult ShowModal(DialogModel& dialog);
    bool OpenFile(FileDialogModel& dialog);
    bool SaveFile(FileDialogModel& dialog);
    void IoError(const std::string& text);
    // Opens a popup menu; the chosen item's command is posted, not run here.
    void OpenPopup(Menu& menu, int x, int y);
    void SetGauge(int progress);

    // Every event from the shell runs inside one scope. Commands chosen in a popup menu
    // are posted; they run when the next modal interaction opens or, at the latest, when
    // the outermost event returns.
    class EventScope {
    public:
        explicit EventScope(TForm1& form) : form_(form) { ++form_.eventDepth_; }
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        TForm1& form_;
    };

private:
    void BuildMenus();
    void CreateDialogs();
    void RunPosted();
    void BeforeModal();
    bool InsideNet(int x, int y) const;
    void PitchCommand(int kind);
    void EntryCommand(const char* caption);
    void PlotFile(int member);
    // Draws the records of every entry of DstList, entry by entry in list order and the
    // records of one entry in file order, each as the current element kind; onMatch runs
    // after each drawing and stops the whole by returning false.
    bool ReplotChosen(const std::vector<MeasurementRecord>& records, bool inDrawColour,
                      const std::function<bool(const MeasurementRecord&)>& onMatch);
    void DrawReadout(const std::string& text);
    void EndConeMove();

    Shell& shell_;
    AppSettings settings_;
    std::deque<std::string> posted_;
    int eventDepth_ = 0;
};

}  // namespace geoskop
