#include "ui/administration/ParamSecuGestion.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Exceptions.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "transport/Serveur.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The address lists' height at the window's smallest: the titles and a few ranges in view.
constexpr int cHauteurMinimaleListeSecu = 80;

} // namespace

void param_secu_gestion::TextesNiveau(int32_t ANiveau, QString& ATitre, QString (&ALignes)[3]) {
    const int32_t n = std::clamp<int32_t>(ANiveau, 1, 4);
    if (n == 1) {
        ATitre = QStringLiteral("Désactivé");
        ALignes[0] = QStringLiteral("- Aucune protection des identifiants et mots de passe");
        ALignes[1] = QStringLiteral("- Aucune journalisation de la saturation du serveur");
        ALignes[2] = QStringLiteral("- Aucune protection contre les tentatives de saturation du serveur (dénis de service)");
        return;
    }
    static const char* const titres[] = {"Niveau faible", "Niveau moyen", "Niveau élevé"};
    static const char* const blocages[] = {"(1 minute de blocage après 5 essais)", "(1 minute de blocage après 3 essais)",
                                           "(5 minutes de blocage après 3 essais)"};
    static const char* const comptes[] = {" (200)", " (100)", " (50)"};
    ATitre = QString::fromUtf8(titres[n - 2]);
    ALignes[0] = QStringLiteral("- Protection des identifiants et mot de passe des utilisateurs ") + QString::fromUtf8(blocages[n - 2]);
    ALignes[1] = QStringLiteral("- Journalisation de la saturation du serveur et de la liste des dernières connexions toutes les ") +
                 (n == 4 ? QStringLiteral("10 minutes") : QStringLiteral("30 minutes"));
    ALignes[2] = QStringLiteral("- Limitation du nombre de tentatives de connexion UDP par seconde") + QString::fromUtf8(comptes[n - 2]);
}

TFrameParamSecuGestion::TFrameParamSecuGestion(IAdminParametresSecuriteClientServeur* AParametres, IServeur* AServeur,
                                               QWidget* AParent)
    : QWidget(AParent), FParametres(AParametres), FServeur(AServeur) {
    setObjectName(QStringLiteral("FrameParamSecuGestion"));
    Avertir = [](const QString& AMessage) {
        MessageSimple(true, STexte(AMessage), String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      true, true);
    };
    auto* colonne = new QVBoxLayout(this);
    colonne->setSpacing(4);
    auto* titre = fabrique::LibelleGras(QStringLiteral(" Adresses IP pouvant se connecter"), this, "TlxPanelTitre");
    colonne->addWidget(titre);
    auto* haut = new QHBoxLayout;

    // The privileged ranges.
    auto* privilegiees = new QGroupBox(QStringLiteral("Adresses privilégiées"), this);
    privilegiees->setObjectName(QStringLiteral("GroupBoxPrivilegiees"));
    auto* lp = new QVBoxLayout(privilegiees);
    FListePrivilegiees = CreerListe(privilegiees, ParametreSecuriteClientServeur_AdressePrivilegiee);
    FListePrivilegiees->setObjectName(QStringLiteral("TlxStringListAdressesPrivilegieesClient"));
    lp->addWidget(FListePrivilegiees);
    haut->addWidget(privilegiees);

    // The controlled ranges: forbidden, or authorised.
    auto* controlees = new QGroupBox(QStringLiteral("Adresses contrôlées"), this);
    controlees->setObjectName(QStringLiteral("GroupBoxAddressesControlees"));
    auto* lc = new QVBoxLayout(controlees);
    FRadioInterdiction = fabrique::Case<TVqSkinRadioButton>(
        QStringLiteral("Gérer les adresses par interdiction"), "RadioButtonadresseinterdiction", controlees);
    FRadioAutorisation = fabrique::Case<TVqSkinRadioButton>(
        QStringLiteral("Gérer les adresses par autorisation"), "RadioButtonadresseautorisation", controlees);
    lc->addWidget(FRadioInterdiction);
    lc->addWidget(FRadioAutorisation);
    FListeControlees = CreerListe(controlees, ParametreSecuriteClientServeur_AdresseInderdite);
    FListeControlees->setObjectName(QStringLiteral("TlxStringListAdresseInterditeCLient"));
    // The lists take what the page leaves; at the window's smallest the page is whole.
    for (TTlxStringList* liste : {FListePrivilegiees, FListeControlees}) liste->setMinimumHeight(cHauteurMinimaleListeSecu);
    lc->addWidget(FListeControlees);
    haut->addWidget(controlees);
    colonne->addLayout(haut, 1);

    // The level of the other addresses.
    auto* niveau = new QGroupBox(QStringLiteral("Contrôle des adresses IP non privilégiées"), this);
    niveau->setObjectName(QStringLiteral("GroupBoxNiveauSecurite"));
    auto* ln = new QGridLayout(niveau);
    ln->setVerticalSpacing(2);
    FNiveau = new QSlider(Qt::Horizontal, niveau);
    FNiveau->setObjectName(QStringLiteral("TrackBarNiveauSecurite"));
    FNiveau->setRange(1, 4);
    FNiveau->setPageStep(1);
    FNiveau->setTickPosition(QSlider::TicksBelow);
    FNiveau->setValue(3);
    ln->addWidget(FNiveau, 0, 0, 1, 4);
    const char* noms[] = {"LabelNiveauDesactive", "LabelNiveauFaible", "LabelNiveauMoyen", "LabelNiveauEleve"};
    const char* textes[] = {"Désactivé", "Faible", "Moyen", "Élevé"};
    for (int i = 0; i < 4; ++i) {
        FLabelsNiveau[i] = new QLabel(QString::fromUtf8(textes[i]), niveau);
        FLabelsNiveau[i]->setObjectName(QString::fromLatin1(noms[i]));
        FLabelsNiveau[i]->setAlignment(i == 0 ? Qt::AlignLeft : i == 3 ? Qt::AlignRight : Qt::AlignHCenter);
        ln->addWidget(FLabelsNiveau[i], 1, i);
    }
    FTitreNiveau = fabrique::LibelleGras(QString(), niveau, "LabelTitreTexteNiveauSecurite");
    ln->addWidget(FTitreNiveau, 2, 0, 1, 4);
    const char* lignes[] = {"LabelProtectionDesIdentifiants", "LabeljournalisationSaturation",
                            "LabelLimitationDuNombreDeTentative"};
    for (int i = 0; i < 3; ++i) {
        FLignesNiveau[i] = new QLabel(niveau);
        FLignesNiveau[i]->setObjectName(QString::fromLatin1(lignes[i]));
        // On one line each, which the page's width at the window's smallest holds: the page is
        // then as high as its controls' minimums, not as their preferred heights for a width.
        ln->addWidget(FLignesNiveau[i], 3 + i, 0, 1, 4);
    }
    colonne->addWidget(niveau);

    // The filtering of the applications: the relay's addresses (Tlx.net's are kept, never shown).
    auto* filtrage = new QGroupBox(this);
    filtrage->setObjectName(QStringLiteral("GroupBoxFiltrageDesApplications"));
    auto* lf = new QGridLayout(filtrage);
    FCaseFiltrage = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Filtrage des applications"),
                                                    "CheckBoxFiltrageDesApplications", filtrage);
    lf->addWidget(FCaseFiltrage, 0, 0, 1, 2);
    lf->addWidget(new QLabel(QStringLiteral("Connecter le relais TLX uniquement :"), filtrage), 1, 0);
    FListeRelais = CreerListe(filtrage, ParametreSecuriteClientServeur_AdresseRelais);
    FListeRelais->setObjectName(QStringLiteral("TlxStringListSaisissezIPPosteRelais"));
    FListeRelais->setMinimumHeight(cHauteurMinimaleListeSecu - 20);
    FListeRelais->setMaximumHeight(140);
    lf->addWidget(FListeRelais, 2, 0);
    FCaseRelais = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Interdire ces adresses pour le client"),
                                                  "CheckBoxRelaisInterdireClient", filtrage);
    lf->addWidget(FCaseRelais, 2, 1, Qt::AlignTop);
    FCaseTlxNet = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Interdire ces adresses pour le client"),
                                                  "CheckBoxPointNetInterdireClient", filtrage);
    FCaseTlxNet->hide();
    colonne->addWidget(filtrage);
    FGroupes[0] = privilegiees;
    FGroupes[1] = controlees;
    FGroupes[2] = niveau;
    FGroupes[3] = filtrage;

    // Filled from the holder's text without writing it back.
    Lire(FParametres ? FParametres->GetTousParametres() : String());
    FNotifier = true;
    QObject::connect(FNiveau, &QSlider::valueChanged, this, [this](int AValeur) {
        FTexte.NiveauSecurite = AValeur;
        MontrerNiveau();
        Notifier();
    });
    for (TVqSkinRadioButton* r : {FRadioInterdiction, FRadioAutorisation})
        r->OnClick = [this, r] {
            (r == FRadioInterdiction ? FRadioAutorisation : FRadioInterdiction)->SetCheckedSansClic(!r->Checked());
            FTexte.GererParInterdiction = FRadioInterdiction->Checked();
            FEnAttente.clear();
            MettreAJourFiltrage();
            Reconstruire();
            Notifier();
        };
    for (TVqSkinCheckBox* c : {FCaseFiltrage, FCaseRelais})
        c->OnClick = [this] {
            FTexte.FiltrageDesApplications = FCaseFiltrage->Checked();
            MettreAJourFiltrage();
            Reconstruire();
            Notifier();
        };
    Actualiser();
}

TTlxStringList* TFrameParamSecuGestion::CreerListe(QWidget* AParent, TypeParametreSecuriteClientServeur AGenre) {
    auto* L = new TTlxStringList(AParent);
    L->SetModeSkinne(true);
    L->SetCouleurFond(clWhite);
    L->SetFixedCols(0);
    L->SetDefaultRowHeight(18);
    L->SetTlxOptions({AvecCreation, AvecSuppression, AvecModification});
    L->LibelleCreation = QStringLiteral("Nouveau");
    L->LibelleCreationLong = QStringLiteral("Cliquez ici pour saisir une plage d'adresses");
    const QString titres[2] = {QStringLiteral("De"), QStringLiteral("A")};
    for (int i = 0; i < 2; ++i) {
        const QString titre = titres[i];
        L->AjouterColonneObj(
            i == 0 ? QStringLiteral("ColIp1") : QStringLiteral("ColIp2"), 100,
            [titre](TTlxStringList* AListe, int32_t, int32_t, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *AListe->GetCanvasDessin();
                QFont gras = AListe->font();
                gras.setBold(true);
                c.Police = gras;
                DessinerTexteCellule(c, R, 3, int(Qt::AlignHCenter | Qt::AlignTop), titre, 2);
                c.Police = AListe->font();
            },
            [this, i](TTlxStringList* AListe, int32_t, int32_t, QRect& R, TListTlxDrawState) {
                // The first address typed, while the range is being entered: in its own list only.
                TCanevasListe& c = *AListe->GetCanvasDessin();
                DessinerTexteCellule(c, R, 3, 0, i == 0 && AListe == FListeEnAttente ? FEnAttente : QString(), 2);
            },
            [this, i, L](TTlxStringList* AListe, int32_t, int32_t ARow, QRect& R, TListTlxDrawState) {
                const auto plages = Plages(L == FListeControlees ? GenreControle() : TypeParametreSecuriteClientServeur(
                                                                                          L->property("genre").toInt()));
                const size_t rang = size_t(ARow - AListe->FixedRows());
                if (rang >= plages.size()) return;
                const TypeEnregistrementParametreSecuriteClientServeur& p = plages[rang];
                TCanevasListe& c = *AListe->GetCanvasDessin();
                QFont gras = AListe->font();
                gras.setBold(true);
                c.Police = gras;
                // Green authorised, blue privileged, red forbidden; the applications' green
                // while the filtering is on, grey otherwise.
                c.CouleurPolice = p.TypeAdresse == ParametreSecuriteClientServeur_AdresseControlee   ? QColor(0, 128, 0)
                                  : p.TypeAdresse == ParametreSecuriteClientServeur_AdressePrivilegiee ? QColor(Qt::blue)
                                  : p.TypeAdresse == ParametreSecuriteClientServeur_AdresseInderdite   ? QColor(Qt::red)
                                  : FCaseFiltrage->Checked()                                           ? QColor(0, 128, 0)
                                                                                                       : QColor(Qt::gray);
                DessinerTexteCellule(c, R, 3, 0, QTexte(i == 0 ? p.IP1 : p.IP2), 2);
                c.CouleurPolice = Qt::black;
                c.Police = AListe->font();
            },
            [this, L](TTlxStringList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
                AContinuer = false;
                if (ARow != AListe->FixedRows() - 1) return; // ranges are typed in the creation line only
                const auto genre = L == FListeControlees ? GenreControle()
                                                         : TypeParametreSecuriteClientServeur(L->property("genre").toInt());
                QString texte = ACol == 1 ? FEnAttente : QString();
                if (!EditerCelluleListe(AListe, ACol, ARow, 15, true, false, ToucheValidationTabulation, ATouche, texte))
                    return;
                // "De" leads on to "A" when ended by Enter or Tab, not by a click elsewhere.
                const bool parTouche = ATouche == tvRetour || ATouche == tvTabulationAvant;
                AContinuer = ValiderSaisie(genre, ACol, texte.trimmed()) && ACol == 0 && parTouche;
            },
            {});
    }
    L->SetFixedRows(2);
    L->SetRowCount(2);
    L->setProperty("genre", int(AGenre));
    L->SurRequeteSuppression = [](TTlxCustomAbstractList*, TListCoord) { return true; };
    L->SurSuppression = [this, L](TTlxCustomAbstractList*) {
        if (L->NombreLignesSelectionnees() < 1) return;
        const auto genre = L == FListeControlees ? GenreControle() : TypeParametreSecuriteClientServeur(L->property("genre").toInt());
        Supprimer(genre, size_t(L->GetLigneSelectionnee(1)) - 1);
    };
    L->SurTerminerCreation = [](TTlxCustomAbstractList*) { return false; };
    // In the creation line Tab goes from "De" to "A" as Enter does; the list's own rule would
    // open "De" again, empty, and the next address typed would replace the first.
    L->SurContinuerEdition = [](TTlxCustomAbstractList*, TListCoord, TypeToucheDeValidation ATouche, TListCoord& AOffset) {
        AOffset = ATouche == tvRetour || ATouche == tvTabulationAvant ? TListCoord{1, 0} : TListCoord{0, 0};
    };
    return L;
}

TTlxStringList* TFrameParamSecuGestion::Liste(TypeParametreSecuriteClientServeur AGenre) const {
    switch (AGenre) {
    case ParametreSecuriteClientServeur_AdressePrivilegiee: return FListePrivilegiees;
    case ParametreSecuriteClientServeur_AdresseInderdite:
    case ParametreSecuriteClientServeur_AdresseControlee: return FListeControlees;
    case ParametreSecuriteClientServeur_AdresseRelais: return FListeRelais;
    default: return nullptr;
    }
}

TypeParametreSecuriteClientServeur TFrameParamSecuGestion::GenreControle() const {
    return FTexte.GererParInterdiction ? ParametreSecuriteClientServeur_AdresseInderdite
                                       : ParametreSecuriteClientServeur_AdresseControlee;
}

std::vector<TypeEnregistrementParametreSecuriteClientServeur>
TFrameParamSecuGestion::Plages(TypeParametreSecuriteClientServeur AGenre) const {
    std::vector<TypeEnregistrementParametreSecuriteClientServeur> r;
    for (const auto& a : FTexte.Adresses)
        if (a.TypeAdresse == AGenre && a.Interdiction == ParametreSecuriteClientServeur_Aucune) r.push_back(a);
    return r;
}

bool TFrameParamSecuGestion::ValiderSaisie(TypeParametreSecuriteClientServeur AGenre, int ACol, const QString& ATexte) {
    if (!EstAdresseValide(STexte(ATexte))) {
        FEnAttente.clear();
        if (Avertir) Avertir(QStringLiteral("Adresse invalide"));
        Reconstruire();
        return false;
    }
    if (ACol == 0) {
        FEnAttente = ATexte;
        FListeEnAttente = Liste(AGenre);
        Reconstruire();
        return true;
    }
    TypeEnregistrementParametreSecuriteClientServeur e;
    e.IP1 = STexte(FEnAttente);
    e.IP2 = STexte(ATexte);
    e.TypeAdresse = AGenre;
    e.Interdiction = ParametreSecuriteClientServeur_Aucune;
    FTexte.Adresses.push_back(e);
    FEnAttente.clear();
    Reconstruire();
    Notifier();
    return true;
}

void TFrameParamSecuGestion::Supprimer(TypeParametreSecuriteClientServeur AGenre, size_t ARang) {
    size_t rang = 0;
    for (auto it = FTexte.Adresses.begin(); it != FTexte.Adresses.end(); ++it) {
        if (it->TypeAdresse != AGenre || it->Interdiction != ParametreSecuriteClientServeur_Aucune) continue;
        if (rang++ != ARang) continue;
        FTexte.Adresses.erase(it);
        Reconstruire();
        Notifier();
        return;
    }
}

void TFrameParamSecuGestion::Lire(const String& ATexte) {
    FTexte = TParametresSecuriteTexte();
    try {
        FTexte.Lire(ATexte);
    } catch (const Exception&) {
        FTexte = TParametresSecuriteTexte(); // a level that is no number: the defaults
    }
    bool relais = false, tlxNet = false;
    for (const auto& a : FTexte.Adresses)
        if (a.EstInterdictionApplication() && a.Interdiction == ParametreSecuriteClientServeur_AdresseClient) {
            relais |= a.TypeAdresse == ParametreSecuriteClientServeur_AdresseRelais;
            tlxNet |= a.TypeAdresse == ParametreSecuriteClientServeur_AdresseServeurHttp;
        }
    // The interdictions live in the check boxes.
    std::erase_if(FTexte.Adresses, [](const auto& A) { return A.EstInterdictionApplication(); });
    const bool avant = FNotifier;
    FNotifier = false;
    FCaseRelais->SetCheckedSansClic(relais);
    FCaseTlxNet->SetCheckedSansClic(tlxNet);
    FCaseFiltrage->SetCheckedSansClic(FTexte.FiltrageDesApplications);
    FRadioInterdiction->SetCheckedSansClic(FTexte.GererParInterdiction);
    FRadioAutorisation->SetCheckedSansClic(!FTexte.GererParInterdiction);
    FNiveau->setValue(std::clamp<int32_t>(FTexte.NiveauSecurite, 1, 4));
    FNotifier = avant;
    MontrerNiveau();
    MettreAJourFiltrage();
    Reconstruire();
}

String TFrameParamSecuGestion::Texte() const {
    TParametresSecuriteTexte t = FTexte;
    t.NiveauSecurite = FNiveau->value();
    t.GererParInterdiction = FRadioInterdiction->Checked();
    t.FiltrageDesApplications = FCaseFiltrage->Checked();
    for (auto [c, genre] : {std::pair{FCaseTlxNet, ParametreSecuriteClientServeur_AdresseServeurHttp},
                            std::pair{FCaseRelais, ParametreSecuriteClientServeur_AdresseRelais}})
        if (c->Checked()) {
            TypeEnregistrementParametreSecuriteClientServeur e;
            e.TypeAdresse = genre;
            e.Interdiction = ParametreSecuriteClientServeur_AdresseClient;
            t.Adresses.push_back(e);
        }
    return t.Ecrire();
}

void TFrameParamSecuGestion::MontrerNiveau() {
    const int n = FNiveau->value();
    for (int i = 0; i < 4; ++i) {
        QFont f = FLabelsNiveau[i]->font();
        f.setBold(i == n - 1);
        FLabelsNiveau[i]->setFont(f);
    }
    FLabelsNiveau[0]->setStyleSheet(n == 1 ? QStringLiteral("color: red") : QString());
    QString titre, lignes[3];
    param_secu_gestion::TextesNiveau(n, titre, lignes);
    FTitreNiveau->setText(titre);
    for (int i = 0; i < 3; ++i) FLignesNiveau[i]->setText(lignes[i]);
}

void TFrameParamSecuGestion::MettreAJourFiltrage() {
    const bool filtrage = FCaseFiltrage->Checked() && FGroupes[3]->isEnabled();
    FListeRelais->setEnabled(filtrage);
    FCaseRelais->setEnabled(filtrage);
    FCaseTlxNet->setEnabled(filtrage);
}

void TFrameParamSecuGestion::Reconstruire() {
    for (auto [L, genre] : {std::pair{FListePrivilegiees, ParametreSecuriteClientServeur_AdressePrivilegiee},
                            std::pair{FListeControlees, GenreControle()},
                            std::pair{FListeRelais, ParametreSecuriteClientServeur_AdresseRelais}}) {
        L->SetRowCount(L->FixedRows() + int32_t(Plages(genre).size()));
        L->viewport()->update();
    }
}

void TFrameParamSecuGestion::Notifier() {
    if (!FNotifier || !FParametres) return;
    // Refused by the console's authentication: the holder's text comes back.
    if (!AutoriserActionAdministration()) {
        FNotifier = false;
        Lire(FParametres->GetTousParametres());
        FNotifier = true;
        return;
    }
    FParametres->SetTousParametres(Texte());
}

void TFrameParamSecuGestion::Actualiser() {
    const bool actif = FServeur && FServeur->EstActif();
    for (QWidget* g : FGroupes) g->setEnabled(!actif);
    MettreAJourFiltrage();
}
