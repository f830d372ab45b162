#include "ui/administration/FrameInformationBase.h"

#include "foundation/objects/InformationApplication.h"
#include "foundation/product/Version.h"
#include "foundation/rtl/Format.h"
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

// By the operation's value.
constexpr const char16_t* cTextesOperations[] = {
    u"?",
    u"Création de la base vide",
    u"Création de la base à partir d'une ancienne base",
    u"Conversion de la base",
    u"Récupération des absences et retards à partir d'une autre base",
    u"Récupération des absences et retards à partir de fichiers DBF",
    u"Récupération de données à partir d'une base de l'année ",
    u"Récupération des moyennes",
    u"Récupération de fichiers d'appréciations",
    u"Récupération des maquettes de bulletin",
    u"Import des élèves",
    u"Import des liens groupes/élèves",
    u"Récupération des orientations à partir d'une autre base",
    u"Récupération des motifs absence/retard depuis une autre base",
    u"Récupération des appréciations depuis une autre base",
    u"Récupération des inspecteurs depuis une autre base",
    u"Récupération des disciplines depuis une autre base",
    u"Récupération des identifiants et mots de passe des professeurs depuis une autre base",
    u"Récupération des identifiants et mots de passe des responsables depuis une autre base",
    u"Récupération des identifiants et mots de passe des élèves depuis une autre base",
    u"Récupération des identifiants et mots de passe des personnels depuis une autre base",
    u"Récupération des identifiants et mots de passe des inspecteurs pédagogiques depuis une autre base",
    u"Création de la base à partir de GEP",
    u"Récupération des nouveaux élèves depuis GEP",
    u"Mise à jour des données administratives des élèves depuis GEP",
    u"Récupération des orientations depuis GEP",
    u"Récupération des absences et retards depuis GEP",
    u"Mise à jour des données administratives des professeurs depuis GEP",
    u"Récupération des nouveaux professeurs depuis GEP",
    u"Création de la base à partir d'TLX",
    u"Récupération de l'emploi du temps depuis TLX",
    u"Mise à jour des données des élèves depuis TLX",
    u"Récupération des nouveaux élèves depuis TLX",
    u"Mise à jour des professeurs depuis TLX",
    u"Récupération des absences des professeurs depuis TLX",
    u"Récupération des nouveaux professeurs depuis TLX",
    u"Récupération automatique des données depuis TLX",
    u"Récupération des absences depuis COBA",
    u"Création de la base à partir d'Stelvar",
    u"Récupération de l'emploi du temps depuis Stelvar",
    u"Mise à jour des données des élèves depuis Stelvar",
    u"Récupération des nouveaux élèves depuis Stelvar",
    u"Récupération automatique des données depuis Stelvar",
    u"Récupération des données élèves depuis SIECLE",
    u"Récupération uniquement des nouveaux élèves depuis SIECLE",
    u"Mise à jour uniquement des élèves depuis SIECLE",
    u"Construction depuis STSWEB",
    u"Mise à jour depuis STSWEB",
    u"Import 2ème établissement depuis STSWEB",
    u"Mise à jour des correspondances depuis STSWEB",
    u"Mise à jour et récupération des nouveaux professeurs depuis STSWEB",
    u"Récupération des nouveaux professeurs depuis STSWEB",
    u"Fusion des établissements STSWEB",
    u"Récupération des codifications depuis SIECLE",
    u"Mise à jour des élèves et récupération des nouveaux élèves depuis SIECLE",
    u"Récupération des données élèves et de leur appartenance aux groupes depuis SIECLE",
    u"Récupération des nouveaux élèves et de leur appartenance aux groupes depuis SIECLE",
    u"Mise à jour des élèves et de leur appartenance aux groupes depuis SIECLE",
    u"Mise à jour, récupération des élèves et de leur appartenance aux groupes depuis SIECLE",
    u"Fusion de base",
    u"Conversion des paramètres de la grille horaire",
    u"Modification des dates de l'année scolaire",
    u"Changement d'année scolaire",
    u"Construction depuis PROECO",
    u"Mise à jour depuis PROECO",
    u"Import 2ème établissement depuis PROECO",
    u"Mise à jour des correspondances depuis PROECO",
    u"Mise à jour et récupération des nouveaux professeurs depuis PROECO",
    u"Récupération des nouveaux professeurs depuis PROECO",
    u"Fusion des établissements PROECO",
    u"Import texte des",
    u"Import d'emplois du temps",
    u"Placement automatique des cours",
    u"Placement automatique des conseils",
    u"Placement automatique des rencontres",
    u"Optimisation des emplois du temps",
    u"Optimisation des permanences",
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
    if (size_t(AOperation) < std::size(cTextesOperations)) texte = cTextesOperations[size_t(AOperation)];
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
    return titre.empty() ? String() : Format(textes_information_base::SHintFaitAvec, titre);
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
            const QString affiche = QFontMetrics(c.Police).elidedText(QTexte(t), Qt::ElideRight, std::max(0, ARect.width() - 6));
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
    return ANomCol != QLatin1String("1") || !String(r.ApplicationInfo.TitreApplication).empty();
}

QString TFrameBrvInformationBase::ListeOperationsSurAccederHint(int ALigne, const QString& ANomCol) {
    TypeInformationBase r;
    if (!Ligne(ALigne, r)) return {};
    if (ANomCol == QLatin1String("1")) return QTexte(TexteApplication(r.ApplicationInfo));
    if (ANomCol == QLatin1String("Image"))
        return QString::fromUtf16(TXiInformationBase::EstImportAutomatique(r)
                                      ? textes_information_base::SOperationAutomatique
                                      : textes_information_base::SOperationManuelle);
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
