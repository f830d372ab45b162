#include "ui/administration/FrameInformationBase.h"

#include "foundation/objects/InformationApplication.h"
#include "foundation/product/Version.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinPanel.h"
#include "ui/shell/CacheImages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <iterator>

namespace {

TLX_RESOURCESTRING(BrvAffInformationBase, RS_HintFaitAvec, textes_information_base::SHintFaitAvec)
TLX_RESOURCESTRING(FrameBrv_InformationBase, RS_OperationAutomatique,
                   textes_information_base::SOperationAutomatique)
TLX_RESOURCESTRING(FrameBrv_InformationBase, RS_OperationManuelle,
                   textes_information_base::SOperationManuelle)

// The texts of the operations, translatable.
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoNonDefini, u"?")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreation, u"Création de la base vide")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationDepuisAncienneBase,
                   u"Création de la base à partir d'une ancienne base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoConversion, u"Conversion de la base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAbsRetBase,
                   u"Récupération des absences et retards à partir d'une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAbsRetDBF,
                   u"Récupération des absences et retards à partir de fichiers DBF")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAutreBase,
                   u"Récupération de données à partir d'une base de l'année ")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportMoyenne, u"Récupération des moyennes")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportFichiersAppreciation,
                   u"Récupération de fichiers d'appréciations")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportMaquette, u"Récupération des maquettes de bulletin")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAsciiEleve, u"Import des élèves")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAsciiLienGroupeEleve,
                   u"Import des liens groupes/élèves")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportOrientation,
                   u"Récupération des orientations à partir d'une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportMotifAbsRet,
                   u"Récupération des motifs absence/retard depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAppreciation,
                   u"Récupération des appréciations depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportInspecteurs,
                   u"Récupération des inspecteurs depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportDisciplines,
                   u"Récupération des disciplines depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportLoginsMDPProfs,
                   u"Récupération des identifiants et mots de passe des professeurs depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportLoginsMDPResponsables,
                   u"Récupération des identifiants et mots de passe des responsables depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportLoginsMDPEleves,
                   u"Récupération des identifiants et mots de passe des élèves depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportLoginsMDPPersonnels,
                   u"Récupération des identifiants et mots de passe des personnels depuis une autre base")
TLX_RESOURCESTRING(
    BrvAffInformationBase, RS_InfoImportLoginsMDPInspecteurs,
    u"Récupération des identifiants et mots de passe des inspecteurs pédagogiques depuis une autre base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationGEP, u"Création de la base à partir de GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportGEPEleve,
                   u"Récupération des nouveaux élèves depuis GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportGEPMajEleve,
                   u"Mise à jour des données administratives des élèves depuis GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportGEPOrientation,
                   u"Récupération des orientations depuis GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportGEPAbsRet,
                   u"Récupération des absences et retards depuis GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportGEPMajProf,
                   u"Mise à jour des données administratives des professeurs depuis GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportGEPProf,
                   u"Récupération des nouveaux professeurs depuis GEP")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationTLX, u"Création de la base à partir d'TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLX, u"Récupération de l'emploi du temps depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLXMajEleve,
                   u"Mise à jour des données des élèves depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLXEleve,
                   u"Récupération des nouveaux élèves depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLXMajProf, u"Mise à jour des professeurs depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLXAbsProf,
                   u"Récupération des absences des professeurs depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLXProf,
                   u"Récupération des nouveaux professeurs depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportTLXAuto,
                   u"Récupération automatique des données depuis TLX")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportCOBAAbs, u"Récupération des absences depuis COBA")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationSTV, u"Création de la base à partir d'Stelvar")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTV,
                   u"Récupération de l'emploi du temps depuis Stelvar")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTVMajEleve,
                   u"Mise à jour des données des élèves depuis Stelvar")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTVEleve,
                   u"Récupération des nouveaux élèves depuis Stelvar")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTVAuto,
                   u"Récupération automatique des données depuis Stelvar")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationSCO,
                   u"Récupération des données élèves depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCO,
                   u"Récupération uniquement des nouveaux élèves depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCOMaj,
                   u"Mise à jour uniquement des élèves depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationSTS, u"Construction depuis STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTSMaj, u"Mise à jour depuis STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationSTS2emeEtablissement,
                   u"Import 2ème établissement depuis STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTSCorrespondance,
                   u"Mise à jour des correspondances depuis STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTSMajEtNouveaux,
                   u"Mise à jour et récupération des nouveaux professeurs depuis STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSTSNouveaux,
                   u"Récupération des nouveaux professeurs depuis STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoSTSFusionDesEtablissements,
                   u"Fusion des établissements STSWEB")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCOCodification,
                   u"Récupération des codifications depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCOMajEtNouveaux,
                   u"Mise à jour des élèves et récupération des nouveaux élèves depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationSCOEtAppartenance,
                   u"Récupération des données élèves et de leur appartenance aux groupes depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCOEtAppartenance,
                   u"Récupération des nouveaux élèves et de leur appartenance aux groupes depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCOMajEtAppartenance,
                   u"Mise à jour des élèves et de leur appartenance aux groupes depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportSCOMajEtNouveauxEtAppartenance,
                   u"Mise à jour, récupération des élèves et de leur appartenance aux groupes depuis SIECLE")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoFusion, u"Fusion de base")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoConversionGrilleHoraire,
                   u"Conversion des paramètres de la grille horaire")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoModificationAnneeScolaire,
                   u"Modification des dates de l'année scolaire")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoChangementAnneeScolaire, u"Changement d'année scolaire")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationPROECO, u"Construction depuis PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportPROECOMaj, u"Mise à jour depuis PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCreationPROECO2emeEtablissement,
                   u"Import 2ème établissement depuis PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportPROECOCorrespondance,
                   u"Mise à jour des correspondances depuis PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportPROECOMajEtNouveaux,
                   u"Mise à jour et récupération des nouveaux professeurs depuis PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportPROECONouveaux,
                   u"Récupération des nouveaux professeurs depuis PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoPROECOFusionDesEtablissements,
                   u"Fusion des établissements PROECO")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportAscii, u"Import texte des")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoImportEmploiDuTemps, u"Import d'emplois du temps")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCalculCours, u"Placement automatique des cours")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCalculConseil, u"Placement automatique des conseils")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoCalculRencontre, u"Placement automatique des rencontres")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoOptimisationEmploiDuTemps,
                   u"Optimisation des emplois du temps")
TLX_RESOURCESTRING(BrvAffInformationBase, RS_InfoOptimisationPermanence, u"Optimisation des permanences")

// By the operation's value.
const TChaineRessource* const cTextesOperations[] = {
    &RS_InfoNonDefini,
    &RS_InfoCreation,
    &RS_InfoCreationDepuisAncienneBase,
    &RS_InfoConversion,
    &RS_InfoImportAbsRetBase,
    &RS_InfoImportAbsRetDBF,
    &RS_InfoImportAutreBase,
    &RS_InfoImportMoyenne,
    &RS_InfoImportFichiersAppreciation,
    &RS_InfoImportMaquette,
    &RS_InfoImportAsciiEleve,
    &RS_InfoImportAsciiLienGroupeEleve,
    &RS_InfoImportOrientation,
    &RS_InfoImportMotifAbsRet,
    &RS_InfoImportAppreciation,
    &RS_InfoImportInspecteurs,
    &RS_InfoImportDisciplines,
    &RS_InfoImportLoginsMDPProfs,
    &RS_InfoImportLoginsMDPResponsables,
    &RS_InfoImportLoginsMDPEleves,
    &RS_InfoImportLoginsMDPPersonnels,
    &RS_InfoImportLoginsMDPInspecteurs,
    &RS_InfoCreationGEP,
    &RS_InfoImportGEPEleve,
    &RS_InfoImportGEPMajEleve,
    &RS_InfoImportGEPOrientation,
    &RS_InfoImportGEPAbsRet,
    &RS_InfoImportGEPMajProf,
    &RS_InfoImportGEPProf,
    &RS_InfoCreationTLX,
    &RS_InfoImportTLX,
    &RS_InfoImportTLXMajEleve,
    &RS_InfoImportTLXEleve,
    &RS_InfoImportTLXMajProf,
    &RS_InfoImportTLXAbsProf,
    &RS_InfoImportTLXProf,
    &RS_InfoImportTLXAuto,
    &RS_InfoImportCOBAAbs,
    &RS_InfoCreationSTV,
    &RS_InfoImportSTV,
    &RS_InfoImportSTVMajEleve,
    &RS_InfoImportSTVEleve,
    &RS_InfoImportSTVAuto,
    &RS_InfoCreationSCO,
    &RS_InfoImportSCO,
    &RS_InfoImportSCOMaj,
    &RS_InfoCreationSTS,
    &RS_InfoImportSTSMaj,
    &RS_InfoCreationSTS2emeEtablissement,
    &RS_InfoImportSTSCorrespondance,
    &RS_InfoImportSTSMajEtNouveaux,
    &RS_InfoImportSTSNouveaux,
    &RS_InfoSTSFusionDesEtablissements,
    &RS_InfoImportSCOCodification,
    &RS_InfoImportSCOMajEtNouveaux,
    &RS_InfoCreationSCOEtAppartenance,
    &RS_InfoImportSCOEtAppartenance,
    &RS_InfoImportSCOMajEtAppartenance,
    &RS_InfoImportSCOMajEtNouveauxEtAppartenance,
    &RS_InfoFusion,
    &RS_InfoConversionGrilleHoraire,
    &RS_InfoModificationAnneeScolaire,
    &RS_InfoChangementAnneeScolaire,
    &RS_InfoCreationPROECO,
    &RS_InfoImportPROECOMaj,
    &RS_InfoCreationPROECO2emeEtablissement,
    &RS_InfoImportPROECOCorrespondance,
    &RS_InfoImportPROECOMajEtNouveaux,
    &RS_InfoImportPROECONouveaux,
    &RS_InfoPROECOFusionDesEtablissements,
    &RS_InfoImportAscii,
    &RS_InfoImportEmploiDuTemps,
    &RS_InfoCalculCours,
    &RS_InfoCalculConseil,
    &RS_InfoCalculRencontre,
    &RS_InfoOptimisationEmploiDuTemps,
    &RS_InfoOptimisationPermanence,
};
static_assert(std::size(cTextesOperations) == size_t(IBO_OptimisationPermanence) + 1);

// The version as the program writes a version: its application's name and four numbers.
String TexteVersionBase(const TypeInfoBaseVersion& AVersion) {
    const TypeVersion version(AVersion);
    if (ComPtr<IInformationApplication> information = GetInformationApplication())
        return information->TexteVersion(version, 4, 0);
    const String numeros = version.EnChaine(u".");
    return version.NomApplication.empty() ? numeros : version.NomApplication + u" " + numeros;
}

} // namespace

String TexteOperation(TypeInfoBaseOperation AOperation, TypeInfoBaseResultatOperation AResultat,
                      const String& AComplement, const TypeInfoBaseVersion& ABaseInfo) {
    String texte = u" ";
    if (size_t(AOperation) < std::size(cTextesOperations)) texte = *cTextesOperations[size_t(AOperation)];
    if ((AOperation == IBO_CreationDepuisAncienneBase || AOperation == IBO_Conversion) &&
        ABaseInfo.NoVersion != 0)
        texte += u" " + TexteVersionBase(ABaseInfo);
    if (AResultat == IBR_Echec) texte = textes_information_base::SEchec + texte;
    if (!AComplement.empty()) texte += u" " + AComplement;
    return texte;
}

String TexteDate(TDateTime ADate) {
    return ADate.Valeur > 0 ? FormatDateTime(u"dd/mm/yyyy hh:nn", ADate) : String();
}

String TexteApplication(const TypeInfoBaseApplication& AApplicationInfo) {
    const String titre = AApplicationInfo.TitreApplication;
    return titre.empty() ? String() : Format(String(RS_HintFaitAvec), titre);
}

TFrameBrvInformationBase::TFrameBrvInformationBase(QWidget* AOwner, const QString& ATitre,
                                                   TXiInformationBase* ATable)
    : TVqSkinFrame(AOwner), FTable(ATable) {
    setObjectName(QStringLiteral("FrameBrvInformationBase"));
    resize(451, 304);
    FPanel = new TVqSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelHistorique"));
    FLabelTitre = new QLabel(ATitre, FPanel);
    FLabelTitre->setObjectName(QStringLiteral("LabelTitreHistorique"));
    QFont gras = FLabelTitre->font();
    gras.setBold(true);
    FLabelTitre->setFont(gras);
    FLabelTitre->move(4, 8);
    FLabelTitre->adjustSize();
    FListe = new TVqSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeOperations"));
    TTlxStringList* L = FListe->Liste();
    L->SetTlxOptions({});
    L->SetFixedRows(0);
    L->SetFixedCols(0);
    L->SetDefaultRowHeight(16);
    L->SetColor(TColor(0xF0FBFF)); // cream
    L->SetFixedColor(TColor(0xE5FFFE));
    FListe->SetScrollBars(ssVertical);
    FListe->move(0, FLabelTitre->geometry().bottom() + 1 + 3);
    (void)FListe->ViderColonnes(false);
    auto texte = [this](bool ADate) {
        return [this, ADate](TTlxStringList* AListe, int32_t, int32_t ARow, QRect& ARect, TListTlxDrawState) {
            TCanevasListe& c = *AListe->GetCanvasDessin();
            TypeInformationBase r;
            if (!Ligne(ARow - AListe->FixedRows() + 1, r)) return c.FillRect(ARect);
            const String t =
                ADate ? TexteDate(r.Date)
                      : TexteOperation(r.Operation, r.ResultatOperation, r.ComplementInfo, r.BaseInfo);
            // An operation longer than its column ends with an ellipsis; its hint is whole.
            const QString affiche =
                QFontMetrics(c.Police).elidedText(QTexte(t), Qt::ElideRight, std::max(0, ARect.width() - 6));
            DessinerTexteCellule(c, ARect, 3, DT_LEFT, affiche, 2);
        };
    };
    FListe->AjouterColonne(QStringLiteral("1"), 100, {}, {}, texte(true), {});
    FListe->AjouterColonne(
        QStringLiteral("Image"), 18, {}, {},
        [this](TTlxStringList* AListe, int32_t, int32_t ARow, QRect& ARect, TListTlxDrawState) {
            TCanevasListe& c = *AListe->GetCanvasDessin();
            c.FillRect(ARect);
            TypeInformationBase r;
            if (!Ligne(ARow - AListe->FixedRows() + 1, r)) return;
            const QImage* image = ImageDuCache(TXiInformationBase::EstImportAutomatique(r)
                                                   ? QStringLiteral("OperationAutomatique")
                                                   : QStringLiteral("OperationManuelle"));
            if (image && !image->isNull())
                c.Draw(ARect.left() + (ARect.width() - image->width()) / 2,
                       ARect.top() + (ARect.height() - image->height()) / 2, *image);
        },
        {});
    FListe->AjouterColonne(QStringLiteral("2"), 200, {}, {}, texte(false), {});
    L->SetTlxOptions({SansSelection});
    FListe->SurAutoriserHint = [this](TVqSkinListe*, int ALigne, const QString& ANomCol) {
        return ListeOperationsSurAutoriserHint(ALigne, ANomCol);
    };
    FListe->SurAccederHint = [this](QObject*, int ARang, int ALigne, QString& ANomCol, int&) {
        ANomCol = FListe->NomColonneEnX(ARang);
        return ListeOperationsSurAccederHint(ALigne, ANomCol);
    };
    FListe->DefinirNombreLignes(FTable ? int32_t(FTable->IndexDate->NombreDansIndex()) : 0, 2, -1);
    PanelHistoriqueResize();
}

bool TFrameBrvInformationBase::Ligne(int ALigne, TypeInformationBase& ARecord) const {
    return FTable && ALigne >= 1 && FTable->ArticleALaPosition(ALigne, ARecord) != 0;
}

bool TFrameBrvInformationBase::ListeOperationsSurAutoriserHint(int ALigne, const QString& ANomCol) {
    TypeInformationBase r;
    if (!Ligne(ALigne, r)) return false;
    return ANomCol != QLatin1String("1") || !String(r.ApplicationInfo->TitreApplication).empty();
}

QString TFrameBrvInformationBase::ListeOperationsSurAccederHint(int ALigne, const QString& ANomCol) {
    TypeInformationBase r;
    if (!Ligne(ALigne, r)) return {};
    if (ANomCol == QLatin1String("1")) return QTexte(TexteApplication(r.ApplicationInfo));
    if (ANomCol == QLatin1String("Image"))
        return QTexte(TXiInformationBase::EstImportAutomatique(r) ? String(RS_OperationAutomatique)
                                                                  : String(RS_OperationManuelle));
    if (ANomCol == QLatin1String("2"))
        return QTexte(TexteOperation(r.Operation, r.ResultatOperation, r.ComplementInfo, r.BaseInfo));
    return {};
}

void TFrameBrvInformationBase::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFrame::resizeEvent(AEvent);
    // The panel fills the frame, 5 pixels off its left.
    FPanel->setGeometry(5, 0, std::max(0, width() - 5), height());
    PanelHistoriqueResize();
}

void TFrameBrvInformationBase::PanelHistoriqueResize() {
    FLabelTitre->setGeometry(FLabelTitre->x(), FLabelTitre->y(), FPanel->width() - FLabelTitre->x(),
                             FLabelTitre->height());
    const int haut = FLabelTitre->geometry().bottom() + 1 + 3;
    FListe->setGeometry(0, haut, FPanel->width(), std::max(0, FPanel->height() - haut));
    const int32_t colonne = FListe->GetNumColParNom(QStringLiteral("2"));
    if (colonne >= 0)
        FListe->SetLargeurColParNum(colonne, std::max(200, FListe->GetLargeurColIdealeParNum(colonne)));
}
