#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"

#include "foundation/objects/MonsieurFiche.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace fiche_options_fusion {

// The help sheet on merging the absences and weekly modifications.
constexpr const char16_t* cFicheAide = u"MFicheFusionModifTlxSemaine";

QWidget* Panel(const char* ANom, QWidget* AParent, QBoxLayout*& ALayout, bool AHorizontal = false) {
    auto* p = new QWidget(AParent);
    p->setObjectName(QString::fromLatin1(ANom));
    ALayout = AHorizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(p)) : new QVBoxLayout(p);
    ALayout->setContentsMargins(0, 0, 0, 0);
    ALayout->setSpacing(4);
    return p;
}

} // namespace fiche_options_fusion

// The client area takes its content's size, wrapped texts laid out at the width given.
void AjusterClient(TFormeArrondieModale& AForme, QLayout* AColonne, int ALargeurMin) {
    AColonne->activate();
    const int largeur = std::max(ALargeurMin, AColonne->sizeHint().width());
    const int hauteur = AColonne->hasHeightForWidth() ? AColonne->heightForWidth(largeur) : AColonne->sizeHint().height();
    AForme.SetClientWidth(largeur);
    AForme.SetClientHeight(std::max(hauteur, AColonne->sizeHint().height()));
    // Laid out for that size: a window manager's resize must not cut it.
    AForme.SetTailleMinimale(TVqCustomFormArrondie::TTailleMinimale::Taille);
}

TFicheChoixOptionsFusion::TFicheChoixOptionsFusion(const TOptionsFusionProposees& AOptions,
                                                   const TChoixOptionsFusion& AChoix, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FOptions(AOptions), FChoix(AChoix) {
    namespace f = fiche_options_fusion;
    setObjectName(QStringLiteral("FicheChoixOptionsFusion"));
    SetCaption(QStringLiteral("Fusion de bases"));
    const TContextesOptionsFusion& c = FOptions.Contextes;
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(10);
    QBoxLayout* l = nullptr;

    // The destination period receiving the source, the first two calendars side by side.
    PanelChoixPeriode = f::Panel("PanelChoixPeriode", Client(), l);
    LabelInfoPeriodeTitre = fabrique::TexteGras(QStringLiteral("Fusion des emplois du temps"),
                                                PanelChoixPeriode, "LabelInfoPeriodeTitre");
    LabelInfoPeriode1 =
        fabrique::Texte(QTexte(Format(u"La base %0:s n'a pas de période définie", {FOptions.FichierSource})),
                        PanelChoixPeriode, "LabelInfoPeriode1");
    LabelInfoPeriode2 =
        fabrique::Texte(QTexte(Format(u"Choisissez, en la cochant, la période correspondant à "
                                      u"l'emploi du temps contenu dans la base %0:s.",
                                      {FOptions.FichierSource})),
                        PanelChoixPeriode, "LabelInfoPeriode2");
    for (QLabel* label : {LabelInfoPeriodeTitre, LabelInfoPeriode1, LabelInfoPeriode2}) l->addWidget(label);
    auto* listes = new QHBoxLayout;
    listes->setSpacing(16);
    l->addLayout(listes);
    for (size_t cal = 0; cal < FOptions.Calendriers.size(); ++cal) {
        auto* liste = new QVBoxLayout;
        liste->setSpacing(2);
        listes->addLayout(liste);
        String entete = u"Année complète";
        if (FOptions.Calendriers.size() > 1) entete += u" " + FOptions.NomsCalendriers[cal];
        const auto ajouter = [&](const String& ATexte, uint32_t ACal, TypeDomaine ADomaine,
                                 const String& AHint) {
            auto* b = fabrique::Case<TVqSkinRadioButton>(
                QTexte(ATexte), QStringLiteral("Periode%1").arg(BoutonsPeriodes.size()), PanelChoixPeriode);
            if (!AHint.empty()) b->setToolTip(QTexte(AHint));
            const int indice = int(BoutonsPeriodes.size());
            b->OnClick = [this, indice, b] {
                if (!FMaj && b->Checked()) ChoisirPeriode(indice - 1);
            };
            BoutonsPeriodes.push_back(b);
            FChoixPeriodes.emplace_back(ACal, ADomaine);
            liste->addWidget(b);
        };
        ajouter(entete, FOptions.Calendriers[cal], CDomainePlein, {});
        for (const TPeriodeProposeeFusion& p : FOptions.Periodes)
            if (p.Calendrier == FOptions.Calendriers[cal])
                ajouter(p.Nom, p.Calendrier, p.Domaine,
                        p.Nom + u" (" + DateToStr(p.Debut) + u" - " + DateToStr(p.Fin) + u") ");
        liste->addStretch();
    }
    colonne->addWidget(PanelChoixPeriode);

    // Differing years: the user confirms that the courses come in.
    PanelDateIncompatibles = f::Panel("PanelDateIncompatibles", Client(), l);
    l->addWidget(fabrique::TexteGras(QStringLiteral("Fusion des emplois du temps"), PanelDateIncompatibles,
                                     "LabelInfoDatesIncompatiblesTitre"));
    LabelInfosDatesIncompatibles = fabrique::Texte(
        QStringLiteral(
            "Les deux bases à fusionner n'ont pas les mêmes calendriers (date de début et de fin, jours "
            "fériés, vacances)."),
        PanelDateIncompatibles, "LabelInfosDatesIncompatibles");
    l->addWidget(LabelInfosDatesIncompatibles);
    CBAjouterCours = fabrique::Case<TVqSkinCheckBox>(
        QTexte(Format(u"Ajouter les cours de la base %0:s dans la base %1:s (du %2:s au %3:s).",
                      {FOptions.FichierSource, FOptions.NomDestination, DateToStr(FOptions.PremiereDate),
                       DateToStr(FOptions.DerniereDate)})),
        QStringLiteral("CBAjouterCours"), PanelDateIncompatibles);
    CBAjouterCours->OnClick = [this] { MajBtnFusionner(); };
    l->addWidget(CBAjouterCours);
    colonne->addWidget(PanelDateIncompatibles);

    // Other data: absences, sessions.
    PanelAutresDonnees = f::Panel("PanelAutresDonnees", Client(), l);
    l->addWidget(fabrique::TexteGras(QStringLiteral("Cochez les autres données que vous souhaitez fusionner"),
                                     PanelAutresDonnees, "LabelAutresDonneesTitre"));
    QBoxLayout* la = nullptr;
    PanelAbsence = f::Panel("PanelAbsence", PanelAutresDonnees, la, true);
    const char16_t* absences =
        c.DatesIncompatibles
            ? u"Toutes les absences et modifications de l'emploi du temps à la semaine incluses dans l'année quand c'est possible."
        : c.DansPeriode ? u"Toutes les absences et modifications de l'emploi du temps à la semaine incluses dans la "
                          u"période sélectionnée quand c'est possible."
                        : u"Toutes les absences et modifications de l'emploi du temps à la semaine quand c'est possible.";
    CBAbsences = fabrique::Case<TVqSkinCheckBox>(QString::fromUtf16(absences), QStringLiteral("CBAbsences"),
                                                 PanelAbsence);
    // Two lines when its text is longer than the form's width.
    CBAbsences->SetWordWrap(true);
    CBAbsences->setMinimumWidth(0);
    CBAbsences->setMaximumHeight(QWIDGETSIZE_MAX);
    CBAbsences->setMinimumHeight(34);
    CBAbsences->OnClick = [this] { FChoix.AvecAbsences = CBAbsences->Checked(); };
    la->addWidget(CBAbsences, 1);
    // What merging the weekly modifications does, in the help sheet of the form manager.
    BtnExplication = fabrique::Bouton(QString(), "BtnExplication", PanelAbsence);
    BtnExplication->setAccessibleName(QStringLiteral("Explication"));
    BtnExplication->setFixedSize(28, 28);
    // The skin's picture, else the program's own until a skin reaches the form; of its strip of
    // six states (as the title bands draw it), the button shows the first.
    TVqbsSkinData* skin = SkinDataFenetres();
    const QImage* image = skin ? skin->ChercherImage(QStringLiteral("MonsieurFiche")) : nullptr;
    const QImage bande = image ? *image
                               : CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage,
                                                               QStringLiteral("MonsieurFiche"));
    if (!bande.isNull()) BtnExplication->SetGlyph(bande.copy(0, 0, bande.width() / 6, bande.height()));
    if (ComPtr<IMonsieurFiche> aide = GetMonsieurFiche()) {
        const String titre = aide->TitreMessageRessource(fiche_options_fusion::cFicheAide);
        if (!titre.empty()) BtnExplication->setToolTip(QTexte(titre));
    }
    QObject::connect(BtnExplication, &QPushButton::clicked, this,
                     [] { AfficherMessageAide(fiche_options_fusion::cFicheAide, 0); });
    la->addWidget(BtnExplication, 0, Qt::AlignTop);
    l->addWidget(PanelAbsence);
    QBoxLayout* ls = nullptr;
    PanelListesSessions = f::Panel("PanelListesSessions", PanelAutresDonnees, ls, true);
    ls->setSpacing(16);
    const auto listeSessions = [&](bool AConseils) {
        QBoxLayout* lp = nullptr;
        QWidget* panel = f::Panel(AConseils ? "PanelListeConseils" : "PanelListeRencontres", PanelListesSessions, lp);
        auto* cb = fabrique::Case<TVqSkinCheckBox>(
            AConseils ? QStringLiteral("Conseils de classe") : QStringLiteral("Rencontres"),
            AConseils ? QStringLiteral("CBConseils") : QStringLiteral("CBRencontres"), panel);
        cb->OnClick = [this, AConseils] {
            if (!FMaj) CaseSessionsCliquee(AConseils);
        };
        lp->addWidget(cb);
        // The list's header row: ticked when every session is chosen; a click chooses them all,
        // or none when all were.
        auto* entete = fabrique::Case<TVqSkinCheckBox>(
            AConseils ? QStringLiteral("Tous") : QStringLiteral("Toutes"),
            AConseils ? QStringLiteral("TousConseils") : QStringLiteral("ToutesRencontres"), panel);
        QFont gras = entete->font();
        gras.setBold(true);
        entete->setFont(gras);
        entete->setContentsMargins(16, 0, 0, 0);
        entete->OnClick = [this, AConseils] {
            if (!FMaj) EnteteSessionsCliquee(AConseils);
        };
        lp->addWidget(entete);
        (AConseils ? TousConseils : ToutesRencontres) = entete;
        auto& lignes = AConseils ? ListeSessionsConseils : ListeSessionsRencontres;
        const auto& sessions = AConseils ? FOptions.Conseils : FOptions.Rencontres;
        for (size_t i = 0; i < sessions.size(); ++i) {
            const TSessionProposeeFusion& s = sessions[i];
            const String texte = AConseils ? Format(u"%0:s (du %1:s au %2:s)", {s.Libelle, DateToStr(s.Debut), DateToStr(s.Fin)})
                                           : Format(u"%0:s (du %1:s)", {s.Libelle, DateToStr(s.Debut)});
            auto* ligne =
                fabrique::Case<TVqSkinCheckBox>(QTexte(texte), QStringLiteral("Session%1").arg(i), panel);
            ligne->setToolTip(QTexte(texte));
            ligne->setContentsMargins(16, 0, 0, 0);
            ligne->OnClick = [this, AConseils] {
                if (!FMaj) SessionsChangees(AConseils);
            };
            lignes.push_back(ligne);
            lp->addWidget(ligne);
        }
        lp->addStretch();
        panel->setVisible(!sessions.empty());
        ls->addWidget(panel, 1);
        (AConseils ? CBConseils : CBRencontres) = cb;
        return panel;
    };
    PanelListeConseils = listeSessions(true);
    PanelListeRencontres = listeSessions(false);
    l->addWidget(PanelListesSessions);
    colonne->addWidget(PanelAutresDonnees);

    // The establishment the merged base keeps.
    PanelEtablissement = f::Panel("PanelEtablissement", Client(), l, true);
    l->addWidget(fabrique::TexteGras(QStringLiteral("Choix établissement"), PanelEtablissement,
                                     "LabelChoixEtablissement"));
    LabelNomEtablissement = fabrique::Texte(QTexte(LibelleEtablissement(FChoix.NumeroRNE)),
                                            PanelEtablissement, "LabelNomEtablissement");
    l->addWidget(LabelNomEtablissement, 1);
    BtnChoixEtablissement =
        fabrique::Bouton(QStringLiteral("..."), "BtnChoixEtablissement", PanelEtablissement);
    BtnChoixEtablissement->setMinimumWidth(28);
    BtnChoixEtablissement->setMaximumWidth(28);
    QObject::connect(BtnChoixEtablissement, &QPushButton::clicked, this, [this] { BtnChoixEtablissementClick(); });
    l->addWidget(BtnChoixEtablissement);
    colonne->addWidget(PanelEtablissement);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    BtnAnnuler = fabrique::Bouton(QStringLiteral("Annuler"), "BtnAnnuler", Client());
    BtnAnnuler->SetCancel(true);
    BtnFusionner = fabrique::Bouton(QStringLiteral("Fusionner"), "BtnFusionner", Client());
    BtnFusionner->SetDefault(true);
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    QObject::connect(BtnFusionner, &QPushButton::clicked, this, [this] {
        if (BtnFusionner->isEnabled()) SetModalResult(cResultatOK);
    });
    boutons->addWidget(BtnFusionner);
    boutons->addWidget(BtnAnnuler);
    colonne->addLayout(boutons);

    // What shows follows the contexts.
    const bool periode = c.DansPeriode;
    const bool dates = !periode && c.DatesIncompatibles;
    PanelChoixPeriode->setVisible(periode);
    PanelDateIncompatibles->setVisible(dates);
    if (periode) {
        FChoix.NumeroCalendrierFusion = 0;
        FChoix.DomaineFusion = TypeDomaine{};
    } else if (dates) {
        FChoix.NumeroCalendrierFusion = 0;
        FChoix.DomaineFusion = CDomainePlein;
    }
    PanelEtablissement->setVisible(c.ChoixEtablissement);
    FChoix.Conseils = {};
    FChoix.Rencontres = {};
    PanelListesSessions->setVisible(c.DatesIncompatibles && (!FOptions.Conseils.empty() || !FOptions.Rencontres.empty()));
    PanelAbsence->setVisible(c.Amenagements);
    PanelAutresDonnees->setVisible(c.Amenagements || !PanelListesSessions->isHidden());
    CBAbsences->SetCheckedSansClic(FChoix.AvecAbsences);
    MajBtnFusionner();
    AjusterClient(*this, colonne, 560);
}

String TFicheChoixOptionsFusion::LibelleEtablissement(const String& ARNE) const {
    for (const TEtablissementProposeFusion& e : FOptions.Etablissements)
        if (e.NumeroRNE == ARNE) return e.Nom + u" - " + e.NumeroRNE;
    return FOptions.NomEtablissement.empty() ? ARNE : FOptions.NomEtablissement + u" - " + ARNE;
}

void TFicheChoixOptionsFusion::ChoisirPeriode(int APeriode) {
    const size_t i = size_t(APeriode + 1);
    if (i >= FChoixPeriodes.size()) return;
    FChoix.NumeroCalendrierFusion = FChoixPeriodes[i].first;
    FChoix.DomaineFusion = FChoixPeriodes[i].second;
    FMaj = true;
    for (size_t b = 0; b < BoutonsPeriodes.size(); ++b) BoutonsPeriodes[b]->SetCheckedSansClic(b == i);
    FMaj = false;
    MajBtnFusionner();
}

void TFicheChoixOptionsFusion::CocherConseil(size_t AIndice, bool ACoche) {
    if (AIndice >= ListeSessionsConseils.size()) return;
    ListeSessionsConseils[AIndice]->SetCheckedSansClic(ACoche);
    SessionsChangees(true);
}

void TFicheChoixOptionsFusion::CocherRencontre(size_t AIndice, bool ACoche) {
    if (AIndice >= ListeSessionsRencontres.size()) return;
    ListeSessionsRencontres[AIndice]->SetCheckedSansClic(ACoche);
    SessionsChangees(false);
}

// The chosen set from the rows; the list's box is ticked when one session is.
void TFicheChoixOptionsFusion::SessionsChangees(bool AConseils) {
    const auto& lignes = AConseils ? ListeSessionsConseils : ListeSessionsRencontres;
    const auto& sessions = AConseils ? FOptions.Conseils : FOptions.Rencontres;
    TypeEnsembleCardinal& choisies = AConseils ? FChoix.Conseils : FChoix.Rencontres;
    choisies = {};
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i]->Checked()) choisies.Add(sessions[i].Numero);
    FMaj = true;
    (AConseils ? CBConseils : CBRencontres)->SetCheckedSansClic(choisies.Count() > 0);
    (AConseils ? TousConseils : ToutesRencontres)
        ->SetCheckedSansClic(!sessions.empty() && size_t(choisies.Count()) == sessions.size());
    FMaj = false;
}

// All chosen: none; otherwise all.
void TFicheChoixOptionsFusion::EnteteSessionsCliquee(bool AConseils) {
    const auto& lignes = AConseils ? ListeSessionsConseils : ListeSessionsRencontres;
    const bool toutes = std::all_of(lignes.begin(), lignes.end(), [](TVqSkinCheckBox* l) { return l->Checked(); });
    for (TVqSkinCheckBox* l : lignes) l->SetCheckedSansClic(!toutes);
    SessionsChangees(AConseils);
}

// Unticked: none; ticked with none chosen: all.
void TFicheChoixOptionsFusion::CaseSessionsCliquee(bool AConseils) {
    TVqSkinCheckBox* cb = AConseils ? CBConseils : CBRencontres;
    const auto& lignes = AConseils ? ListeSessionsConseils : ListeSessionsRencontres;
    const TypeEnsembleCardinal& choisies = AConseils ? FChoix.Conseils : FChoix.Rencontres;
    if (!cb->Checked())
        for (TVqSkinCheckBox* l : lignes) l->SetCheckedSansClic(false);
    else if (choisies.Count() == 0)
        for (TVqSkinCheckBox* l : lignes) l->SetCheckedSansClic(true);
    SessionsChangees(AConseils);
}

void TFicheChoixOptionsFusion::MajBtnFusionner() {
    const TContextesOptionsFusion& c = FOptions.Contextes;
    if (PanelChoixPeriode->isHidden() && PanelDateIncompatibles->isHidden()) return;
    bool actif = false;
    if (c.DatesIncompatibles && CBAjouterCours->Checked()) actif = true;
    if (c.DansPeriode && !FChoix.DomaineFusion.EstVide()) {
        for (uint32_t cal : FOptions.Calendriers)
            if (cal == FChoix.NumeroCalendrierFusion) actif = true;
    }
    BtnFusionner->setEnabled(actif);
}

void TFicheChoixOptionsFusion::BtnChoixEtablissementClick() {
    String rne = FChoix.NumeroRNE;
    if (!ChoisirEtablissementFusion(FOptions.Etablissements, rne, QStringLiteral("Choix de l'établissement"), this)) return;
    FChoix.NumeroRNE = rne;
    LabelNomEtablissement->setText(QTexte(LibelleEtablissement(rne)));
}

// The establishment choice ---------------------------------------------------------------------------

TFicheListeEtablissement::TFicheListeEtablissement(
    const std::vector<TEtablissementProposeFusion>& AEtablissements, const String& ARNE, QWidget* AOwner)
    : TFormeArrondieModale(AOwner) {
    setObjectName(QStringLiteral("FicheListeEtablissement"));
    SetCaption(QStringLiteral("Liste des établissements"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(4);
    auto* entete = fabrique::TexteGras(QStringLiteral("Numéro UAI (RNE) - Nom"), Client(), "LabelEntete");
    colonne->addWidget(entete);
    for (size_t i = 0; i < AEtablissements.size(); ++i) {
        const TEtablissementProposeFusion& e = AEtablissements[i];
        auto* b = fabrique::Case<TVqSkinRadioButton>(QTexte(e.NumeroRNE + u" - " + e.Nom),
                                                     QStringLiteral("Etablissement%1").arg(i), Client());
        b->SetCheckedSansClic(e.NumeroRNE == ARNE);
        b->OnClick = [this] { BtnValider->setEnabled(Selection() >= 0); };
        b->installEventFilter(this);
        Lignes.push_back(b);
        colonne->addWidget(b);
    }
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    BtnValider = fabrique::Bouton(QStringLiteral("Valider"), "BtnValider", Client());
    BtnValider->SetDefault(true);
    BtnAnnuler = fabrique::Bouton(QStringLiteral("Annuler"), "BtnAnnuler", Client());
    BtnAnnuler->SetCancel(true);
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] {
        if (Selection() >= 0) SetModalResult(cResultatOK);
    });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    boutons->addWidget(BtnValider);
    boutons->addWidget(BtnAnnuler);
    colonne->addLayout(boutons);
    BtnValider->setEnabled(Selection() >= 0);
    AjusterClient(*this, colonne, 420);
}

// A double click on a row takes its establishment and closes the list, as "Valider" does.
bool TFicheListeEtablissement::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::MouseButtonDblClick)
        for (TVqSkinRadioButton* ligne : Lignes)
            if (AObjet == ligne) {
                ligne->SetCheckedSansClic(true);
                for (TVqSkinRadioButton* autre : Lignes)
                    if (autre != ligne) autre->SetCheckedSansClic(false);
                BtnValider->setEnabled(true);
                SetModalResult(cResultatOK);
                return true;
            }
    return TFormeArrondieModale::eventFilter(AObjet, AEvent);
}

int TFicheListeEtablissement::Selection() const {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i]->Checked()) return int(i);
    return -1;
}

bool ChoisirEtablissementFusion(const std::vector<TEtablissementProposeFusion>& AEtablissements, String& ARNE,
                                const QString& ACaption, QWidget* AOwner) {
    TFicheListeEtablissement fiche(AEtablissements, ARNE, AOwner);
    fiche.SetCaption(ACaption);
    if (fiche.ShowModal() != cResultatOK || fiche.Selection() < 0) return false;
    ARNE = AEtablissements[size_t(fiche.Selection())].NumeroRNE;
    return true;
}
