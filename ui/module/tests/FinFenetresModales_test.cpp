// The program's stop while a modal window of the administration window runs its own loop: one
// window of each kind of loop (a form's local loop, a loop that waits while its window shows, a
// dialog's or a box's exec, a popup menu) is opened from the main window, and the stop asked
// once it shows, as a stop signal asks it: the window's loop ends, its command returns, and so
// does the program's loop.

#include "ui/module/tests/FenetreServeurEssai.h"

namespace {

struct TCasFinModale {
    const char* Nom;
    // The item chosen, or empty for the title block's context menu.
    const char* Item;
    // The window it opens, by its name (its class when it has none).
    const char* Fenetre;
};

const TCasFinModale cCasFinModales[] = {
    {"FormLocalLoop", "CmdExporterAutoICAL", "FicheExportIcalAuto"},
    {"PasswordForm", "CmdModifierMotDePasse", "FicheMotDePasse"},
    {"LoopWhileShown", "CmdAdminUserAppliCharge", "FicheBaseUtilisateur"},
    {"ConnectedUsers", "CmdListeDesConnectes", "FicheModaleUtilisateursConnectes"},
    {"FileSearch", "CmdRechercherBase", "RechercheFichiers"},
    {"Options", "CmdOptionDebug2", "FicheParametrageVeltrane"},
    {"FileDialog", "CmdNouvelleBaseApartirduneanciennebase", "QFileDialog"},
    {"MessageBox", "CmdSauvegarderMaintenant", "TVqInformation"},
    {"ContextMenu", "", "PopupMenuContextuelServeurCharge"},
};

QString NomFenetreFinModale(QWidget* AFenetre) {
    return AFenetre->objectName().isEmpty() ? QString::fromLatin1(typeid(*AFenetre).name()) : AFenetre->objectName();
}

// Asks the stop once the awaited window shows; a long while after it, when its command has still
// not returned, notes the failure and closes the window itself (hidden or not), so that a loop
// the stop does not end cannot hold the tests.
class TArretSurFenetre : public QObject {
public:
    TArretSurFenetre(const char* AFenetre, const bool& ARevenu) : FFenetre(QString::fromLatin1(AFenetre)), FRevenu(ARevenu) {
        connect(&FTimer, &QTimer::timeout, this, [this] { Guetter(); });
        FTimer.start(1);
    }
    bool Vue() const { return FVue; }

private:
    void Guetter() {
        if (FVue) {
            if (FRevenu || std::chrono::steady_clock::now() - FArret < std::chrono::seconds(30)) return;
            ADD_FAILURE() << FFenetre.toStdString() << ": its loop did not end with the stop";
            FTimer.stop();
            if (FFenetreVue) FFenetreVue->close();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == FenetrePrincipale() || !NomFenetreFinModale(w).contains(FFenetre)) continue;
            FVue = true;
            FFenetreVue = w;
            FArret = std::chrono::steady_clock::now();
            TApplicationQt::Instance()->Terminate();
            return;
        }
    }
    QString FFenetre;
    const bool& FRevenu;
    bool FVue = false;
    QPointer<QWidget> FFenetreVue;
    std::chrono::steady_clock::time_point FArret;
    QTimer FTimer;
};

class FinFenetresModales : public FenetreServeurEnService, public testing::WithParamInterface<TCasFinModale> {};

} // namespace

TEST_P(FinFenetresModales, TheStopEndsTheWindowsLoopAndTheProgramsLoop) {
    const TCasFinModale& cas = GetParam();
    // The internal-use menus shown, for their items.
    const bool debug = OptionsVeltrane.debug;
    OptionsVeltrane.debug = true;
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool revenu = false;
    TArretSurFenetre arret(cas.Fenetre, revenu);
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        if (*cas.Item) {
            auto* action = fenetre->findChild<QAction*>(QLatin1String(cas.Item));
            ASSERT_TRUE(action && action->isEnabled()) << cas.Item;
            action->trigger();
        } else {
            QWidget* titre = fenetre->findChild<QWidget*>(QStringLiteral("PanelTitre"));
            ASSERT_TRUE(titre);
            emit titre->customContextMenuRequested(QPoint(10, 10));
        }
        revenu = true;
    });
    application->Executer();
    OublierApplicationCourante();
    OptionsVeltrane.debug = debug;
    EXPECT_TRUE(arret.Vue()) << cas.Fenetre << " was shown";
    EXPECT_TRUE(revenu) << "the command returned";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w != FenetrePrincipale()) << NomFenetreFinModale(w).toStdString() << " still shows";
}

INSTANTIATE_TEST_SUITE_P(ChaqueBoucle, FinFenetresModales, testing::ValuesIn(cCasFinModales),
                         [](const testing::TestParamInfo<TCasFinModale>& AInfo) { return std::string(AInfo.param.Nom); });
