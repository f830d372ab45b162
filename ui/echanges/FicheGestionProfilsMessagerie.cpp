#include "ui/echanges/FicheGestionProfilsMessagerie.h"

#include "declarations/messaging/ServiceProfilsMessagerie.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "messaging/GestionProfilsMessagerie.h"
#include "transport/invocation/Interlocuteurs.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/echanges/FicheParametresInternet.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

bool AvantParNom(const TypeAffProfilMessagerie& A, const TypeAffProfilMessagerie& B) {
    return AnsiCompareText(A.Profil.Nom, B.Profil.Nom) < 0;
}

// Whether the frame's parameters differ from the profile's on what a profile keeps.
bool MemesParametres(const TypeParametresSmtp& A, const TypeParametresSmtp& B) {
    const auto memeSecret = [](const auto& X, const auto& Y) {
        try {
            return X.MemeValeurQue(Y);
        } catch (const Exception&) {
            return false;
        }
    };
    return A.NomServeur == B.NomServeur && A.PortIpServeur == B.PortIpServeur &&
           A.AvecAuthentification == B.AvecAuthentification && memeSecret(A.Identifiant, B.Identifiant) &&
           memeSecret(A.MotDePasse, B.MotDePasse) && A.TLSImplicite == B.TLSImplicite &&
           A.IgnorerStartTls == B.IgnorerStartTls && A.TimeOut == B.TimeOut;
}

constexpr int cLignesFixes = 2;

} // namespace

// TAffichageProfilMessagerie ------------------------------------------------------------------

std::optional<size_t> TAffichageProfilMessagerie::Inserer(TypeAffProfilMessagerie AProfil) {
    for (const TypeAffProfilMessagerie& p : FProfils)
        if (AnsiSameText(p.Profil.Nom, AProfil.Profil.Nom)) return std::nullopt;
    auto it = std::upper_bound(FProfils.begin(), FProfils.end(), AProfil, AvantParNom);
    it = FProfils.insert(it, std::move(AProfil));
    return size_t(it - FProfils.begin()) + 1;
}

std::optional<size_t> TAffichageProfilMessagerie::Modifier(size_t APosition, TypeAffProfilMessagerie AProfil) {
    if (APosition < 1 || APosition > FProfils.size()) return std::nullopt;
    for (size_t i = 0; i < FProfils.size(); ++i)
        if (i != APosition - 1 && AnsiSameText(FProfils[i].Profil.Nom, AProfil.Profil.Nom)) return std::nullopt;
    FProfils.erase(FProfils.begin() + ptrdiff_t(APosition - 1));
    auto it = std::upper_bound(FProfils.begin(), FProfils.end(), AProfil, AvantParNom);
    it = FProfils.insert(it, std::move(AProfil));
    return size_t(it - FProfils.begin()) + 1;
}

void TAffichageProfilMessagerie::Supprimer(size_t APosition) {
    if (APosition >= 1 && APosition <= FProfils.size()) FProfils.erase(FProfils.begin() + ptrdiff_t(APosition - 1));
}

const TypeAffProfilMessagerie* TAffichageProfilMessagerie::LireProfilAffiche(size_t APosition) const {
    return APosition >= 1 && APosition <= FProfils.size() ? &FProfils[APosition - 1] : nullptr;
}

// TFicheGestionProfilsMessagerie --------------------------------------------------------------

TFicheGestionProfilsMessagerie::TFicheGestionProfilsMessagerie(QWidget* AOwner) : TFormeArrondieModale(AOwner) {
    setObjectName(QStringLiteral("FicheGestionProfilsMessagerie"));
    SetCaption(QTexte(u"Gestion des profils de messagerie"));
    QWidget* client = Client();
    PanelListe = new QWidget(client);
    ListeProfils = new TVqSkinListe(PanelListe);
    ListeProfils->setObjectName(QStringLiteral("ListeProfils"));
    PanelParametres = new QWidget(client);
    LabelAucunProfil =
        new QLabel(QTexte(u"Sélectionner un profil de messagerie dans la liste"), PanelParametres);
    LabelAucunProfil->setAlignment(Qt::AlignCenter);
    FFrameMessagerie = new TFrameParametresMessagerie(PanelParametres);
    FFrameMessagerie->hide();
    PanelBoutons = new QWidget(PanelParametres);
    auto* rangee = new QHBoxLayout(PanelBoutons);
    rangee->setContentsMargins(0, 4, 4, 4);
    rangee->addStretch();
    BtnAnnuler = new TVqbsSkinButton(PanelBoutons);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QTexte(u"Annuler"));
    BtnAnnuler->SetCancel(true);
    BtnValider = new TVqbsSkinButton(PanelBoutons);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(QTexte(u"Valider"));
    BtnValider->SetDefault(true);
    for (TVqbsSkinButton* b : {BtnAnnuler, BtnValider}) {
        b->setMinimumWidth(80);
        rangee->addWidget(b);
    }
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });

    TTlxStringList* liste = ListeProfils->Liste();
    liste->SetTlxOptions({AvecCreation, AvecSuppression, AvecModification});
    liste->SetFixedCols(0);
    liste->SetRowCount(cLignesFixes);
    liste->SetFixedRows(cLignesFixes);
    liste->LibelleCreation = QTexte(u"Nouveau profil de messagerie");
    liste->LibelleCreationLong = QTexte(u"Nouveau profil de messagerie");
    ListeProfils->AjouterColonne(
        QStringLiteral("Nom"), 200,
        [](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
            TCanevasListe& c = *L->GetCanvasDessin();
            c.FillRect(R);
            DessinerTexteFormate(c, R, QStringLiteral("Nom"), DT_CENTER | DT_VCENTER);
        },
        {},
        [this](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
            TCanevasListe& c = *L->GetCanvasDessin();
            c.FillRect(R);
            if (const TypeAffProfilMessagerie* p = FAffichageProfils.LireProfilAffiche(size_t(ARow - L->FixedRows() + 1)))
                DessinerTexteFormate(c, R.adjusted(3, 0, -3, 0), QTexte(p->Profil.Nom), DT_LEFT | DT_VCENTER);
        },
        [this](TTlxStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
            EditerCellule(ARow, AContinuer);
        });
    liste->SurAccederInfoFantome = [this](TTlxCustomAbstractList* L, int32_t, int32_t ARow) {
        const TypeAffProfilMessagerie* p = FAffichageProfils.LireProfilAffiche(size_t(ARow - L->FixedRows() + 1));
        return p ? QTexte(p->Profil.Nom) : QString();
    };
    liste->SurRequeteCreation = [this](TTlxCustomAbstractList*, TListCoord) {
        ValiderProfilCourant();
        return true;
    };
    liste->SurRequeteSelection = [this](TTlxCustomAbstractList*, TListCoord) {
        ValiderProfilCourant();
        return true;
    };
    liste->SurRequeteSuppression = [](TTlxCustomAbstractList*, TListCoord) { return true; };
    liste->SurSelection = [this](QObject*) { SurSelection(); };
    liste->SurSuppression = [this](TTlxCustomAbstractList*) { SupprimerProfilSelectionne(); };

    const int largeurListe = 240;
    SetClientWidth(FFrameMessagerie->width() + largeurListe + 20);
    SetClientHeight(FFrameMessagerie->height() + PanelBoutons->sizeHint().height() + 16);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    Disposer();
}

TFicheGestionProfilsMessagerie::~TFicheGestionProfilsMessagerie() = default;

void TFicheGestionProfilsMessagerie::Disposer() {
    const int largeurListe = 240;
    PanelListe->setGeometry(0, 0, largeurListe, ClientHeight());
    ListeProfils->setGeometry(5, 5, largeurListe - 10, ClientHeight() - 10);
    PanelParametres->setGeometry(largeurListe, 0, ClientWidth() - largeurListe, ClientHeight());
    const int hBoutons = PanelBoutons->sizeHint().height();
    PanelBoutons->setGeometry(0, PanelParametres->height() - hBoutons, PanelParametres->width(), hBoutons);
    FFrameMessagerie->setGeometry(10, 8, PanelParametres->width() - 20, PanelParametres->height() - hBoutons - 16);
    LabelAucunProfil->setGeometry(0, 0, PanelParametres->width(), PanelParametres->height() - hBoutons);
    const int32_t colonne = ListeProfils->GetNumColParNom(QStringLiteral("Nom"));
    if (const int32_t ideale = ListeProfils->GetLargeurColIdealeParNum(colonne); ideale > 0)
        ListeProfils->SetLargeurColParNum(colonne, ideale);
}

void TFicheGestionProfilsMessagerie::resizeEvent(QResizeEvent* AEvent) {
    TFormeArrondieModale::resizeEvent(AEvent);
    Disposer();
}

void TFicheGestionProfilsMessagerie::showEvent(QShowEvent* AEvent) {
    TFormeArrondieModale::showEvent(AEvent);
    AfficherNombreLignes();
}

void TFicheGestionProfilsMessagerie::AfficherNombreLignes() {
    ListeProfils->DefinirNombreLignes(int32_t(FAffichageProfils.Nombre()), 0, 0);
    ListeProfils->update();
}

void TFicheGestionProfilsMessagerie::RemplirProfils(const TArrayProfilMessagerie& AProfils) {
    for (const TypeProfilMessagerie& p : AProfils) FAffichageProfils.Inserer({p, SMP_NonModifie});
    AfficherNombreLignes();
}

size_t TFicheGestionProfilsMessagerie::LigneSelectionnee() const {
    return ListeProfils->NombreLignesSelectionnees() > 0 ? size_t(ListeProfils->GetLigneSelectionnee(1)) : 0;
}

int TFicheGestionProfilsMessagerie::NombreLignesListe() const { return ListeProfils->NombreLignes(); }

void TFicheGestionProfilsMessagerie::SurSelection() {
    const TypeAffProfilMessagerie* p = FAffichageProfils.LireProfilAffiche(LigneSelectionnee());
    FFrameMessagerie->setVisible(p != nullptr);
    LabelAucunProfil->setVisible(p == nullptr);
    if (p) FFrameMessagerie->AfficherParametres(p->Profil.Parametres);
}

void TFicheGestionProfilsMessagerie::SelectionnerLigne(size_t ALigne) {
    ValiderProfilCourant();
    ListeProfils->ViderSelection();
    if (ALigne >= 1 && ALigne <= FAffichageProfils.Nombre()) ListeProfils->AjouterLigneSelectionnee(uint32_t(ALigne));
    SurSelection();
}

void TFicheGestionProfilsMessagerie::ValiderProfilCourant() {
    const size_t ligne = LigneSelectionnee();
    const TypeAffProfilMessagerie* p = FAffichageProfils.LireProfilAffiche(ligne);
    if (!p || !FFrameMessagerie->isVisibleTo(PanelParametres)) return;
    TypeParametresSmtp lus;
    try {
        FFrameMessagerie->LireParametres(lus);
    } catch (const Exception& e) {
        // A port that is no number: the profile keeps its own.
        MessageSimple(true, e.Message(), String(), GMS_Information, {BMS_OK}, nullptr, true, true);
        return;
    }
    if (MemesParametres(lus, p->Profil.Parametres)) return;
    TypeAffProfilMessagerie modifie = *p;
    modifie.Profil.Parametres = lus;
    if (modifie.Statut != SMP_Cree) modifie.Statut = SMP_Modifie;
    FAffichageProfils.Modifier(ligne, std::move(modifie));
}

bool TFicheGestionProfilsMessagerie::CreerProfil(const String& ANom) {
    if (Trim(ANom).empty()) return false;
    ValiderProfilCourant();
    TypeAffProfilMessagerie nouveau;
    nouveau.Statut = SMP_Cree;
    nouveau.Profil.Nom = ANom;
    nouveau.Profil.Parametres = ParametresSmtpParDefaut();
    const std::optional<size_t> position = FAffichageProfils.Inserer(std::move(nouveau));
    if (!position) {
        MessageSimple(true, SProfilMessagerieDejaExistant, String(), GMS_Information, {BMS_OK}, nullptr, true, true);
        AfficherNombreLignes();
        return false;
    }
    AfficherNombreLignes();
    ListeProfils->ViderSelection();
    ListeProfils->AjouterLigneSelectionnee(uint32_t(*position));
    SurSelection();
    return true;
}

bool TFicheGestionProfilsMessagerie::RenommerProfil(size_t ALigne, const String& ANom) {
    const TypeAffProfilMessagerie* p = FAffichageProfils.LireProfilAffiche(ALigne);
    if (!p || Trim(ANom).empty()) return false;
    // The frame's pending changes belong to the selected profile, whose line may move.
    ValiderProfilCourant();
    p = FAffichageProfils.LireProfilAffiche(ALigne);
    const bool selectionne = LigneSelectionnee() == ALigne;
    TypeAffProfilMessagerie modifie = *p;
    if (modifie.Statut != SMP_Cree) modifie.Statut = SMP_Modifie;
    modifie.Profil.Nom = ANom;
    const std::optional<size_t> position = FAffichageProfils.Modifier(ALigne, std::move(modifie));
    if (!position)
        MessageSimple(true, SProfilMessagerieDejaExistant, String(), GMS_Information, {BMS_OK}, nullptr, true, true);
    AfficherNombreLignes();
    if (position && selectionne) {
        ListeProfils->ViderSelection();
        ListeProfils->AjouterLigneSelectionnee(uint32_t(*position));
    }
    return position.has_value();
}

void TFicheGestionProfilsMessagerie::SupprimerProfilSelectionne() {
    const size_t ligne = LigneSelectionnee();
    const TypeAffProfilMessagerie* p = FAffichageProfils.LireProfilAffiche(ligne);
    if (p) {
        if (p->Statut != SMP_Cree) FProfilsSupprimes.push_back(p->Profil.Identifiant);
        FAffichageProfils.Supprimer(ligne);
    }
    ListeProfils->ViderSelection();
    AfficherNombreLignes();
    FFrameMessagerie->hide();
    LabelAucunProfil->show();
}

void TFicheGestionProfilsMessagerie::EditerCellule(int32_t ARow, bool& AContinuer) {
    AContinuer = false;
    TTlxStringList* liste = ListeProfils->Liste();
    const bool creation = ARow == liste->FixedRows() - 1;
    const size_t ligne = size_t(ARow - liste->FixedRows() + 1);
    const TypeAffProfilMessagerie* p = creation ? nullptr : FAffichageProfils.LireProfilAffiche(ligne);
    if (!creation && !p) return;
    QString texte = creation ? QString() : QTexte(p->Profil.Nom);
    TypeToucheDeValidation touche{};
    if (!EditerCelluleListe(liste, liste->GetNumColParNom(QStringLiteral("Nom")), ARow, 100, true, false, {}, touche,
                            texte) ||
        texte.isEmpty())
        return;
    if (creation) CreerProfil(texte.toStdU16String());
    else RenommerProfil(ligne, texte.toStdU16String());
}

void TFicheGestionProfilsMessagerie::BtnValiderClick() {
    ValiderProfilCourant();
    SetModalResult(cResultatOK);
}

// The form's driver -----------------------------------------------------------------------------

String AppliquerProfilsMessagerie(IServiceProfilsMessagerie* AService, const TFicheGestionProfilsMessagerie& AFiche) {
    String erreurs;
    int echecs = 0;
    for (const String& identifiant : AFiche.ProfilsSupprimes()) {
        try {
            AService->SupprimerProfil(identifiant);
        } catch (const Exception& e) {
            erreurs += u"\r\n" + e.Message();
            ++echecs;
            break;
        }
    }
    for (const TypeAffProfilMessagerie& p : AFiche.Affichage().Profils()) {
        try {
            if (p.Statut == SMP_Cree) AService->AjouterProfil(p.Profil);
            else if (p.Statut == SMP_Modifie) AService->ModifierProfil(p.Profil.Identifiant, p.Profil);
        } catch (const Exception& e) {
            erreurs += u"\r\n" + e.Message();
            ++echecs;
        }
    }
    return echecs > 0 ? Format(u"%d échec(s)", {echecs}) + erreurs : String();
}

void GererProfilsMessagerie(IServiceProfilsMessagerie* AService) {
    if (!AService) return;
    TFicheGestionProfilsMessagerie fiche(nullptr);
    try {
        fiche.RemplirProfils(AService->RecupererListe());
    } catch (const Exception& e) {
        MessageSimple(true, e.Message(), String(), GMS_Erreur, {BMS_OK}, nullptr, true, true);
        return;
    }
    if (fiche.ShowModal() != cResultatOK) return;
    const String echecs = AppliquerProfilsMessagerie(AService, fiche);
    if (!echecs.empty()) MessageSimple(true, echecs, String(), GMS_Information, {BMS_OK}, nullptr, true, true);
}

void GererProfilsMessagerie() {
    TListeProxiesServicesInvocables* liste = GetListeProxiesInterlocuteur(InterlocuteurProfilsMessagerie);
    if (!liste) return;
    ComPtr<IServiceProfilsMessagerie> service = ObtenirServiceProfilsMessagerie(liste);
    GererProfilsMessagerie(service.get());
}
