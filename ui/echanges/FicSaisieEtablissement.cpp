#include "ui/echanges/FicSaisieEtablissement.h"

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "ui/bureau/FicheSelection.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicheChoixImportSTS.h"
#include "ui/echanges/PatienceImport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheSaisieEtablissement)

namespace fic_saisie_etablissement {

// A refused change leaves the establishment as it was.
template <class F>
void Essayer(F AAppel) {
    try {
        AAppel();
    } catch (const Exception&) {
    }
}

// The selection window's "Nouveau" opens the kinds' editor.
constexpr uint8_t cCibleGenresEtablissement = 15;

} // namespace fic_saisie_etablissement

TFicheSaisieEtablissement::TFicheSaisieEtablissement(QWidget* AOwner) : TFicheModaleEchange(AOwner) {
    namespace f = fic_saisie_etablissement;
    setObjectName(QStringLiteral("FicheSaisieEtablissement"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(10);
    FLabelTitre = new QLabel(Client());
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    FLabelTitre->setWordWrap(true);
    FLabelTitre->setFixedWidth(380);
    colonne->addWidget(FLabelTitre);
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(8);
    const char* noms[3] = {"LabelIdent1", "LabelIdent2", "LabelIdent3"};
    const QString textes[3] = {QStringLiteral("Nom :"), QStringLiteral("Numéro :"), QStringLiteral("Type :")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(textes[i], Client());
        l->setObjectName(QString::fromLatin1(noms[i]));
        grille->addWidget(l, i, 0);
    }
    FEditNom = new TVqbsSkinEdit(Client());
    FEditNom->setObjectName(QStringLiteral("EditNomEtab"));
    FEditNom->setMaxLength(255);
    FEditNumero = new TVqbsSkinEdit(Client());
    FEditNumero->setObjectName(QStringLiteral("EditNumero"));
    FEditNumero->setMaxLength(8);
    FEditNumero->setFixedWidth(110);
    FCBType = new TVqbsSkinComboBox(Client());
    FCBType->setObjectName(QStringLiteral("CBTypeEtablissement"));
    FCBType->setMaxVisibleItems(16);
    FCBType->setMinimumWidth(200);
    FBtnType = fabrique::Bouton(QStringLiteral("..."), "BtnTypeEtablissement", Client());
    FBtnType->setMinimumWidth(28);
    FBtnType->setMaximumWidth(28);
    FBtnType->setToolTip(QStringLiteral("Types d'établissement"));
    grille->addWidget(FEditNom, 0, 1, 1, 2);
    grille->addWidget(FEditNumero, 1, 1, Qt::AlignLeft);
    auto* type = new QHBoxLayout;
    type->addWidget(FCBType, 1);
    type->addWidget(FBtnType);
    grille->addLayout(type, 2, 1, 1, 2);
    grille->setColumnStretch(1, 1);
    colonne->addLayout(grille);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    FBtnValider = fabrique::Bouton(QStringLiteral("Valider"), "BtnValider", Client());
    FBtnValider->SetDefault(true);
    FBtnAnnuler = fabrique::Bouton(QStringLiteral("Annuler"), "BtnAnnuler", Client());
    FBtnAnnuler->SetCancel(true);
    boutons->addWidget(FBtnValider);
    boutons->addWidget(FBtnAnnuler);
    colonne->addLayout(boutons);

    QObject::connect(FEditNom, &QLineEdit::textEdited, FEditNom, [this](const QString& ATexte) {
        FNomEtablissement = STexte(ATexte);
        MettreAJour();
    });
    QObject::connect(FEditNumero, &QLineEdit::textEdited, FEditNumero, [this](const QString& ATexte) {
        FNumeroEtablissement = STexte(ATexte);
        MettreAJour();
    });
    QObject::connect(FCBType, &QComboBox::currentIndexChanged, FCBType, [this](int AIndex) {
        if (FRemplissage) return;
        if (AIndex >= 0 && AIndex < int(FGenres.size())) FGenreEtablissement = FGenres[size_t(AIndex)];
    });
    QObject::connect(FBtnType, &QAbstractButton::clicked, FBtnType, [this] { BtnTypeEtablissementClick(); });
    QObject::connect(FBtnValider, &QAbstractButton::clicked, FBtnValider, [this] { BtnValiderClick(); });
    QObject::connect(FBtnAnnuler, &QAbstractButton::clicked, FBtnAnnuler, [this] { Terminer(cModalAnnuler); });
    MettreAJour();
    // Laid out for its size: a window manager's resize must not cut it (sized as it is prepared).
    SetTailleMinimale(TTailleMinimale::Taille);
}

void TFicheSaisieEtablissement::Preparer(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    FBase = ABase;
    FEtablissementBase = AEtablissementBase;
    FNomEtablissement.clear();
    FNumeroEtablissement.clear();
    FGenreEtablissement = 0;
    if (FEtablissementBase != 0) {
        FLabelTitre->setText(QStringLiteral("Avant d'importer les données d'un deuxième établissement, vous devez "
                                            "renseigner le numéro UAI (RNE) du 1er établissement."));
        SetCaption(QStringLiteral("Informations sur le 1er établissement"));
        TypeEtablissement e;
        if (FBase && FBase->RequetesEtablissementBase()->LireEtablissement(FEtablissementBase, e)) {
            FNomEtablissement = e.Nom;
            FGenreEtablissement = e.NumeroGenreEtablissement;
        }
    } else {
        FLabelTitre->setText(QStringLiteral("Pour importer ces données, vous devez renseigner les informations "
                                            "suivantes relatives au 2e établissement :"));
        SetCaption(QStringLiteral("Informations sur le 2e établissement"));
    }
    RemplirTypes();
    SelectionnerType();
    MettreAJour();
    if (auto* colonne = Client()->layout()) {
        SetClientWidth(colonne->sizeHint().width());
        SetClientHeight(colonne->sizeHint().height());
    }
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

bool TFicheSaisieEtablissement::SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String&,
                                                    String& ANom, String& ANumero, uint32_t& AGenre) {
    Preparer(ABase, AEtablissementBase);
    // The document's name is offered for the second establishment; what is typed replaces it.
    if (AEtablissementBase == 0 && !ANom.empty()) {
        FNomEtablissement = ANom;
        MettreAJour();
    }
    if (ShowModal() != cModalOK) return false;
    ANom = FNomEtablissement;
    ANumero = FNumeroEtablissement;
    AGenre = FGenreEtablissement;
    return true;
}

void TFicheSaisieEtablissement::MettreAJour() {
    FBtnValider->setEnabled(!FNumeroEtablissement.empty() && !FNomEtablissement.empty());
    const QString numero = QTexte(FNumeroEtablissement), nom = QTexte(FNomEtablissement);
    if (FEditNumero->text() != numero) FEditNumero->setText(numero);
    if (FEditNom->text() != nom) FEditNom->setText(nom);
}

std::vector<uint32_t> TFicheSaisieEtablissement::GenresDeLaBase() const {
    std::vector<uint32_t> genres;
    if (FBase)
        for (TParcoursIndex<TypeGenreEtablissement> p = FBase->XiGenreEtablissement()->GetEnumerator(); p.Suivant();)
            genres.push_back(p.Numero());
    return genres;
}

QString TFicheSaisieEtablissement::LibelleGenre(uint32_t AGenre) const {
    TXiGenreEtablissement* genres = FBase->XiGenreEtablissement();
    const TypeGenreEtablissement g = genres->GetArticleExistant(AGenre)->Contenu();
    return AGenre == genres->NumeroGenreVide() || g.OrigineCreation == OCGE_Vide ? QStringLiteral("Aucun")
                                                                                 : QTexte(g.Libelle);
}

void TFicheSaisieEtablissement::RemplirTypes() {
    const bool remplissage = FRemplissage;
    FRemplissage = true;
    FGenres = GenresDeLaBase();
    FCBType->clear();
    for (const uint32_t g : FGenres) FCBType->addItem(LibelleGenre(g));
    FRemplissage = remplissage;
}

QString TFicheSaisieEtablissement::DessinerTypeEtablissement(int ALigne) const {
    return ALigne >= 0 && ALigne < int(FGenres.size()) ? LibelleGenre(FGenres[size_t(ALigne)]) : QString();
}

void TFicheSaisieEtablissement::SelectionnerType() {
    const auto it = std::find(FGenres.begin(), FGenres.end(), FGenreEtablissement);
    FRemplissage = true;
    FCBType->setCurrentIndex(it == FGenres.end() ? 0 : int(it - FGenres.begin()));
    FRemplissage = false;
}

void TFicheSaisieEtablissement::BtnTypeEtablissementClick() {
    ChoisirType();
    RemplirTypes();
    SelectionnerType();
}

void TFicheSaisieEtablissement::ChoisirType() {
    namespace f = fic_saisie_etablissement;
    if (!FBase) return;
    TFicheSelection* selection = FicheSelection();
    selection->hide();
    selection->SetCaption(QStringLiteral("Types d'établissement"));
    selection->BoutonAnnuler()->SetCaption(QStringLiteral("Fermer"));
    selection->ReInitialiserSelection(FBase, msListeAppelant, f::cCibleGenresEtablissement, false, false, true, 0, 0);
    selection->DeclarerColonnes({{QString(), 140, 24}});
    FGenres = GenresDeLaBase();
    selection->TexteCelluleAppelant = [this](int ARow, int) { return DessinerTypeEtablissement(ARow - 1); };
    // The kinds' editor ("Nouveau") may have added some.
    selection->NombreLignesAppelant = [this] {
        FGenres = GenresDeLaBase();
        return int(FGenres.size());
    };
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect travail = ecran ? ecran->availableGeometry() : QRect();
    const int resultat = selection->AfficherSelection(travail, int(FGenres.size()));
    selection->TexteCelluleAppelant = {};
    selection->NombreLignesAppelant = {};
    if (resultat != cSelectionValidee) return;
    const int ligne = selection->PremiereLigneSelectionnee();
    FGenreEtablissement = ligne >= 1 && ligne <= int(FGenres.size()) ? FGenres[size_t(ligne - 1)]
                                                                      : FBase->XiGenreEtablissement()->NumeroGenreVide();
}

void TFicheSaisieEtablissement::BtnValiderClick() {
    namespace f = fic_saisie_etablissement;
    if (!FBtnValider->isEnabled()) return;
    if (FEtablissementBase != 0 && FBase) {
        TypeEtablissement e;
        if (FBase->RequetesEtablissementBase()->LireEtablissement(FEtablissementBase, e)) {
            const uint32_t n = FBase->RequetesEtablissementBase()->NumeroEtablissementDeBase(FEtablissementBase);
            ComPtr<IServiceEtablissement> service = ServiceExigeGEP<IServiceEtablissement>(FBase);
            f::Essayer([&] { service->ModifierNom(n, FNomEtablissement); });
            f::Essayer([&] { service->ModifierGenreEtablissement(n, FGenreEtablissement); });
            f::Essayer([&] { service->ModifierNumeroRNE(n, FNumeroEtablissement); });
        }
    }
    Terminer(cModalOK);
}

// --- The dialogues in window mode

// The exchange writes its steps while its wait window is hidden: the screen shows its message and
// gauge only.
TDialoguesSTSFenetres::TDialoguesSTSFenetres() : FPatience(std::make_unique<TPatienceImport>(false)) {}

TDialoguesSTSFenetres::~TDialoguesSTSFenetres() = default;

bool TDialoguesSTSFenetres::SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACaption,
                                                String& ANom, String& ANumero, uint32_t& AGenre) {
    ++Saisies;
    TFicheSaisieEtablissement fiche;
    FFiche = &fiche;
    const bool ok = fiche.SaisirEtablissement(ABase, AEtablissementBase, ACaption, ANom, ANumero, AGenre);
    FFiche = nullptr;
    return ok;
}

bool TDialoguesSTSFenetres::Confirmer(const String& AMessage) {
    Questions.push_back(AMessage);
    return MessageSimple(true, AMessage, String(), GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr,
                         false, true) == cReponseMessageSimpleOui;
}

void TDialoguesSTSFenetres::AfficherMessage(const String& AMessage, const String& ATitre) {
    TDialoguesSTSSansFenetre::AfficherMessage(AMessage, ATitre);
    MessageSimple(true, AMessage, ATitre, GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

bool TDialoguesSTSFenetres::ChoisirDonneesAImporter(bool AModeProEco, uint8_t& AChoix) {
    return ChoisirDonneesImportSTS(AModeProEco, AChoix);
}

void TDialoguesSTSFenetres::AfficherRapport(const String& ATitre, const std::vector<String>& ALignes) {
    TDialoguesSTSSansFenetre::AfficherRapport(ATitre, ALignes);
    AfficherRapportSTS(ATitre, ALignes);
}

echange_national::TEcranPatienceSTS* TDialoguesSTSFenetres::EcranPatience() {
    echange_national::TEcranPatienceSTS* ecran = TDialoguesSTSSansFenetre::EcranPatience();
    FPatience->Suivre(*ecran);
    return ecran;
}

bool TDialoguesSTSFenetres::Importer(TBaseXiBrv* ABase, TypeImportExport AMode, TypeTraitementGEP ATraitement) {
    struct TFin {
        TPatienceImport& Patience;
        ~TFin() { Patience.Terminer(); }
    } fin{*FPatience};
    echange_national::TImportExport controleur(ABase, this);
    return controleur.Importer(AMode, ATraitement);
}
