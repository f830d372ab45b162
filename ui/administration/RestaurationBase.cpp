#include "ui/administration/RestaurationBase.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/CarteIdentiteBrv.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/shell/FenetresAttente.h"
#include "ui/formes/VqFormArrondie.h"
#include "ui/shell/Interfaceurs.h"

#include <QEventLoop>
#include <QHelpEvent>
#include <QToolTip>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

String SansExtension(const String& ANom) {
    const size_t point = ANom.rfind(u'.');
    return point == String::npos ? ANom : ANom.substr(0, point);
}

struct TColonneRestauration {
    const char* Nom;
    int Largeur;
    const char* Titre;
    int Compte; // the card's count shown, -1 for the kind and -2 for the date
    const char* Hint;
};
// As the window shows them: the kind, the date, then the counts.
constexpr TColonneRestauration cColonnes[] = {
    {"Type", 150, "Type", -1, "Type (sauvegarde ou archivage)"},
    {"DateHeure", 120, "Date", -2, "Date"},
    {"NbCours", 60, "Cours", 10, "Nombre de Cours"},
    {"NbMatieres", 64, "Matières", 0, "Nombre de Matières"},
    {"NbProfs", 76, "Professeurs", 1, "Nombre de Professeurs"},
    {"NbClasses", 60, "Classes", 2, "Nombre de Classes"},
    {"NbParties", 60, "Parties", 3, "Nombre de Parties"},
    {"NbGroupes", 64, "Groupes", 4, "Nombre de Groupes"},
    {"NbSalles", 56, "Salles", 5, "Nombre de Salles"},
    {"NbEleves", 56, "Elèves", 7, "Nombre d'Elèves"},
    {"NbResponsables", 90, "Responsables", 8, "Nombre de Responsables"},
    {"NbPersonnels", 76, "Personnels", 9, "Nombre de Personnels"},
    {"NbAbsences", 70, "Absences", 13, "Nombre d'Absences"},
    {"NbRencontres", 80, "Rencontres", 12, "Nombre de Rencontres"},
    {"NbConseils", 66, "Conseils", 11, "Nombre de Conseils"},
    {"NbMefs", 50, "MEF", 14, "Nombre de MEF"},
    {"NbServPrev", 86, "Serv.Prévis.", 15, "Nombre de Services Prévisionnels"}};

// Hands a watched object's events to a function.
class TFiltreEvenements : public QObject {
public:
    TFiltreEvenements(QObject* AParent, std::function<bool(QObject*, QEvent*)> AFiltre)
        : QObject(AParent), FFiltre(std::move(AFiltre)) {}
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override { return FFiltre(AObjet, AEvenement); }

private:
    std::function<bool(QObject*, QEvent*)> FFiltre;
};

QString DateCourte(TDateTime ADate) {
    return QTexte(FormatDateTime(u"dd/mm/yyyy hh:nn", ADate));
}

} // namespace

TypeGenreBaseDemandee GenreBaseDemandeeDe(TypeAffichageRestauration AType) {
    switch (AType) {
    case Memoire: return GBD_BasePubliee;
    case Archive: return GBD_BaseArchive;
    case Sauvegarde: return GBD_BaseSauvegarde;
    default: return GBD_Nul;
    }
}

// --- The rows

void TAffichageRestaurationBase::Ajouter(TypeAffichageRestauration AType, bool AExceptionnel, const String& ACarte,
                                         uint32_t ANumero, TDateTime ADate, const String& ANomComplet) {
    TypeAffichageRestaurationBase l;
    l.TypeRestauration = AType;
    l.EstExceptionnel = AExceptionnel;
    l.NumeroOrdre = ANumero;
    l.DateHeure = ADate;
    l.StrNomFichierComplet = ANomComplet;
    l.StrNomRepertoireSeul = ExtractFilePath(ANomComplet);
    l.StrNomFichierSeul = ExtractFileName(ANomComplet);
    l.StrCarteIdentite = ACarte;
    switch (AType) {
    case Memoire: l.StrTypeRestauration = u"Base en service"; break;
    case Archive: l.StrTypeRestauration = AExceptionnel ? u"Arch.de mise en service" : u"Archivage"; break;
    case Sauvegarde: l.StrTypeRestauration = AExceptionnel ? u"Sauv.de mise en service" : u"Sauvegarde"; break;
    case AutreBase: l.StrTypeRestauration = u"Base"; break;
    case DerniereBase: l.StrTypeRestauration = u"Base récente " + IntToStr(ANumero); break;
    }
    l.StrNombres.fill(u"-");
    if (!ACarte.empty()) {
        TCarteIdentiteBrv carte;
        carte.LireXml(ACarte);
        if (carte.DateEcriture.Valeur != 0) l.DateHeure = carte.DateEcriture;
        l.StrNomBaseOriginal = carte.NomBaseOriginal;
        for (size_t i = 0; i < l.StrNombres.size(); ++i) l.StrNombres[i] = UIntToStr(carte.Comptes[i]);
    }
    l.StrDateHeure = FormatDateTime(u"ddd dd/mm/yy hh:nn", l.DateHeure);
    FLignes.push_back(std::move(l));
    Trier();
}

void TAffichageRestaurationBase::Trier() {
    // The base in service first (its date is now), then the newest first, then by kind.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const auto& A, const auto& B) {
        if ((A.TypeRestauration == Memoire) != (B.TypeRestauration == Memoire)) return A.TypeRestauration == Memoire;
        if (A.DateHeure.Valeur != B.DateHeure.Valeur) return A.DateHeure.Valeur > B.DateHeure.Valeur;
        return A.TypeRestauration < B.TypeRestauration;
    });
}

void TAffichageRestaurationBase::Remplir(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire,
                                        const String& ACarteEnMemoire,
                                        const std::vector<TypeMasqueRestauration>& AMasques) {
    FLignes.clear();
    Ajouter(Memoire, false, ACarteEnMemoire, 1, Now(), ANomCompletBaseEnMemoire);
    if (!AService || AMasques.empty()) return;
    try {
        std::vector<String> masques, attendus;
        const String nomBase = SansExtension(ExtractFileName(ANomCompletBaseEnMemoire));
        for (const auto& m : AMasques) {
            masques.push_back(m.Masque);
            attendus.push_back(nomBase);
        }
        std::vector<String> cartes, noms;
        std::vector<int32_t> numeros;
        std::vector<double> dates;
        AService->CarteIdentiteBases(masques, attendus, cartes, numeros, noms, dates);
        for (size_t i = 0; i < noms.size() && i < cartes.size() && i < numeros.size() && i < dates.size(); ++i) {
            if (numeros[i] < 0 || size_t(numeros[i]) >= AMasques.size()) continue;
            const TypeMasqueRestauration& m = AMasques[size_t(numeros[i])];
            Ajouter(m.Type, m.Exceptionnel, cartes[i], uint32_t(i + 2), TDateTime(dates[i]), noms[i]);
        }
    } catch (const Exception&) {
        // The rows found so far stay.
    }
}

// --- The window

TFicheRestaurationBase::TFicheRestaurationBase(IServiceInfosFichiersServeur* AService,
                                               const String& ANomCompletBaseEnMemoire, const String& ACarteEnMemoire,
                                               const std::vector<TypeMasqueRestauration>& AMasques, QWidget* AOwner)
    : FService(AService), FNomCompletBase(ANomCompletBaseEnMemoire), FCarte(ACarteEnMemoire), FMasques(AMasques),
      FFiche(new TVqSkinFormArrondie(AOwner)) {
    FNomBase = SansExtension(ExtractFileName(ANomCompletBaseEnMemoire));
    Questionner = [](const QString& AQuestion) {
        return MessageSimple(true, STexte(AQuestion), String(), GMS_Question,
                             TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true,
                             true) == cReponseMessageSimpleOui;
    };
    FTable.Remplir(AService, ANomCompletBaseEnMemoire, ACarteEnMemoire, AMasques);
    FFiche->setObjectName(QStringLiteral("FicheRestaurationBase"));
    FFiche->SetCaption(QStringLiteral("Sauvegardes et archives de %1").arg(QTexte(FNomBase)));
    FFiche->SetFermer(true);
    FFiche->SetClientWidth(740);
    FFiche->SetClientHeight(320);
    auto* colonne = new QVBoxLayout(FFiche->Client());
    FListe = new TTlxStringList(FFiche->Client());
    FListe->setObjectName(QStringLiteral("ListeArchives"));
    colonne->addWidget(FListe, 1);
    auto* bas = new QHBoxLayout;
    FLabelNom = new QLabel(QStringLiteral("Enregistrer sous :"), FFiche->Client());
    FLabelNom->setObjectName(QStringLiteral("LabelNomFichierRenomme"));
    FEditNom = new TVqbsSkinEdit(FFiche->Client());
    FEditNom->setObjectName(QStringLiteral("EditNomFichierRenomme"));
    FEditNom->setEnabled(false);
    FBtnOuvrir = new TVqbsSkinButton(FFiche->Client());
    FBtnOuvrir->setObjectName(QStringLiteral("BtnRestauBase"));
    FBtnOuvrir->setText(QStringLiteral("Ouvrir"));
    FBtnOuvrir->setEnabled(false);
    FBtnOuvrir->setMinimumWidth(100);
    auto* annuler = FBtnFermer = new TVqbsSkinButton(FFiche->Client());
    annuler->setObjectName(QStringLiteral("BtnClose"));
    annuler->setText(QStringLiteral("Annuler"));
    annuler->setMinimumWidth(100);
    bas->addWidget(FLabelNom);
    bas->addWidget(FEditNom, 1);
    bas->addStretch(); // the buttons on the right when the name is hidden
    bas->addWidget(FBtnOuvrir);
    bas->addWidget(annuler);
    colonne->addLayout(bas);
    // The list gives up its room first: a window manager's resize leaves the name and the buttons
    // whole.
    FFiche->SetTailleMinimale(TVqCustomFormArrondie::TTailleMinimale::Disposition);
    // One restoration per click: a double click never restores twice.
    ConnecterClicGarde(FBtnOuvrir, FFiche, [this] {
        if (Confirmer()) {
            FResultat = 1;
            FFiche->hide();
        }
    });
    QObject::connect(FEditNom, &QLineEdit::editingFinished, FFiche, [this] { QuitterNom(); });
    QObject::connect(annuler, &QAbstractButton::clicked, FFiche, [this] {
        FResultat = 2;
        FFiche->hide();
    });

    FListe->SetModeSkinne(true);
    FListe->SetCouleurFond(clWhite);
    FListe->SetTlxOptions({AvecSuppression});
    // Only the copies made before putting the base in service can go.
    FListe->SurRequeteSuppression = [this](TTlxCustomAbstractList*, TListCoord ACellule) {
        return ACellule.Y > 0 && size_t(ACellule.Y - 1) < FTable.Nombre() && FTable.Ligne(size_t(ACellule.Y - 1)).EstExceptionnel;
    };
    FListe->SurSuppression = [this](TTlxCustomAbstractList*) { SupprimerSelection(); };
    FListe->SetDefaultRowHeight(19);
    DeclarerColonnes();
    // Title row, the base in service fixed under it, then the copies.
    FListe->SetFixedRows(2);
    FListe->SetFixedCols(2);
    FListe->SetRowCount(1 + int32_t(FTable.Nombre()));
    // The hints: the columns' on the title row, the rows' own below it.
    FListe->SetShowTlxHint(true);
    // The viewport is taken once: the filter also sees the events of the list's own destruction,
    // when the list is no longer a scroll area to ask.
    QWidget* vue = FListe->viewport();
    vue->installEventFilter(new TFiltreEvenements(FFiche, [this, vue](QObject* AObjet, QEvent* AEvenement) {
        if (AEvenement->type() != QEvent::ToolTip || AObjet != vue) return false;
        const QPoint p = static_cast<QHelpEvent*>(AEvenement)->pos();
        const TListCoord c = FListe->CelluleALaPosition(p.x(), p.y());
        if (c.Y < 1) return false; // the list's own title hints
        const QString hint = HintCellule(c.X, c.Y);
        if (hint.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(static_cast<QHelpEvent*>(AEvenement)->globalPos(), hint, vue);
        return true;
    }));
    FListe->OnMouseDown = [this](TTlxCustomAbstractList*, Qt::MouseButton AButton, Qt::KeyboardModifiers, int AX, int AY) {
        if (AButton != Qt::LeftButton) return;
        const TListCoord c = FListe->CelluleALaPosition(AX, AY);
        if (c.Y >= 1) Selectionner(size_t(c.Y - 1));
    };
}

TFicheRestaurationBase::~TFicheRestaurationBase() {
    delete FFiche;
}

void TFicheRestaurationBase::DeclarerColonnes() {
    for (const TColonneRestauration& col : cColonnes) {
        const QString titre = QString::fromUtf8(col.Titre);
        const int compte = col.Compte;
        // Table line ARow - 1: the base in service on the fixed row 1, the copies below.
        auto cellule = [this, compte](TTlxStringList* L, int32_t, int32_t ARow, QRect& R, TListTlxDrawState) {
            const size_t rang = size_t(ARow - 1);
            if (rang >= FTable.Nombre()) return;
            const TypeAffichageRestaurationBase& l = FTable.Ligne(rang);
            TCanevasListe& c = *L->GetCanvasDessin();
            // The base in service in the list's colour of cells not edited; the row chosen in its
            // selection colour when the list has the focus, on white otherwise.
            const bool choisie = int(rang) == FRangChoisi && L->hasFocus();
            c.CouleurPinceau = l.TypeRestauration == Memoire
                                   ? VersQColor(TOutilSkinnable::SkinPourDessin(L).SkinJeuxCouleurs().CouleurLight)
                               : choisie ? VersQColor(L->CouleurSelection())
                                         : QColor(Qt::white);
            c.CouleurPolice = choisie ? QColor(Qt::white) : QColor(Qt::black);
            const QString texte = compte == -1   ? QTexte(l.StrTypeRestauration)
                                  : compte == -2 ? QTexte(l.StrDateHeure)
                                                 : QTexte(l.StrNombres[size_t(compte)]);
            DessinerTexteCellule(c, R, 3, compte < 0 ? 0 : int(Qt::AlignRight | Qt::AlignTop), texte, 2);
            c.CouleurPolice = Qt::black;
        };
        FListe->AjouterColonneObj(
            QString::fromUtf8(col.Nom), col.Largeur,
            [titre, cellule](TTlxStringList* L, int32_t ACol, int32_t ARow, QRect& R, TListTlxDrawState AEtat) {
                if (ARow > 0) return cellule(L, ACol, ARow, R, AEtat);
                TCanevasListe& c = *L->GetCanvasDessin();
                QFont gras = L->font();
                gras.setBold(true);
                c.Police = gras;
                DessinerTexteCellule(c, R, 3, 0, titre, 2);
                c.Police = L->font();
            },
            {}, cellule, {}, QString::fromUtf8(col.Hint));
    }
    int n = 1;
    for (const TColonneRestauration& col : cColonnes) FListe->SetLargeurColParNum(n++, col.Largeur);
}

String TFicheRestaurationBase::NomPropose(const TypeAffichageRestaurationBase& ALigne) const {
    // The base of origin, the copy's date, ".tlx".
    const String origine = ALigne.StrNomBaseOriginal.empty() ? FNomBase : ALigne.StrNomBaseOriginal;
    return origine + FormatDateTime(u"_yyyy-mm-dd_hh-nn", ALigne.DateHeure) + u".tlx";
}

void TFicheRestaurationBase::Selectionner(size_t ARang) {
    FRangChoisi = -1;
    if (ARang < FTable.Nombre()) {
        const TypeAffichageRestaurationBase& l = FTable.Ligne(ARang);
        if (l.TypeRestauration != Memoire && !l.StrNomFichierComplet.empty()) FRangChoisi = int(ARang);
    }
    // The proposal goes through the check: a name already taken beside the base shows so at once;
    // without a copy chosen, the empty name is accepted silently.
    String nom = FRangChoisi >= 0 ? NomPropose(FTable.Ligne(size_t(FRangChoisi))) : String();
    if (FRangChoisi >= 0) VerifierNom(nom);
    else AccepterNom(nom);
    FBtnOuvrir->setEnabled(FRangChoisi >= 0);
    FEditNom->setEnabled(FNomModifiable && FRangChoisi >= 0);
    FListe->viewport()->update();
}

void TFicheRestaurationBase::QuitterNom() {
    if (!FEditNom->isEnabled()) return;
    String nom = STexte(FEditNom->text().trimmed());
    // A refused name that leaves the edit empty gives way to the proposal again.
    if (!VerifierNom(nom) && nom.empty()) Selectionner(size_t(FRangChoisi));
}

void TFicheRestaurationBase::DefinirModes(uint8_t AModes) {
    FMode = (AModes & cRestaurationOuvrir) ? MRB_Ouvrir : (AModes & cRestaurationConsulter) ? MRB_Consulter : MRB_Liste;
    FNomModifiable = FMode == MRB_Ouvrir && (AModes & cRestaurationNomModifiable);
    FBtnOuvrir->setText(FMode == MRB_Consulter ? QStringLiteral("Consulter") : QStringLiteral("Ouvrir"));
    FBtnOuvrir->setVisible(FMode != MRB_Liste);
    FBtnFermer->setText(FMode == MRB_Liste ? QStringLiteral("Fermer") : QStringLiteral("Annuler"));
    FLabelNom->setVisible(FNomModifiable);
    FEditNom->setVisible(FNomModifiable);
    Selectionner(FRangChoisi >= 0 ? size_t(FRangChoisi) : FTable.Nombre());
}

QString TFicheRestaurationBase::HintCellule(int32_t ACol, int32_t ARow) const {
    if (ACol < 0 || size_t(ACol) >= std::size(cColonnes)) return {};
    const TColonneRestauration& col = cColonnes[ACol];
    if (ARow <= 0) return QString::fromUtf8(col.Hint);
    const size_t rang = size_t(ARow - 1);
    if (rang >= FTable.Nombre()) return {};
    const TypeAffichageRestaurationBase& l = FTable.Ligne(rang);
    const bool enService = l.TypeRestauration == Memoire;
    QString hint;
    if (col.Compte == -1) hint = enService ? QStringLiteral("en mémoire") : QTexte(l.StrNomRepertoireSeul);
    else if (col.Compte == -2)
        hint = enService ? QTexte(l.StrNomFichierComplet) : QTexte(l.StrNomFichierSeul);
    else if (l.StrCarteIdentite.empty()) hint = QStringLiteral("Information non disponible dans cette version de base");
    else hint = QString::fromUtf8(col.Hint);
    // A copy made before the base was put in service says so.
    if (l.EstExceptionnel && (l.TypeRestauration == Sauvegarde || l.TypeRestauration == Archive))
        hint += QStringLiteral("\n") +
                (l.TypeRestauration == Sauvegarde ? QStringLiteral("Sauvegarde faite avant la mise en service du %1")
                                                  : QStringLiteral("Archive faite avant la mise en service du %1"))
                    .arg(DateCourte(l.DateHeure));
    return hint;
}

void TFicheRestaurationBase::TaperNomEnregistrerSous(const QString& ANom) {
    FEditNom->setText(ANom);
}

QString TFicheRestaurationBase::RefusNom() const {
    return FEditNom->toolTip();
}

void TFicheRestaurationBase::AccepterNom(const String& ANom) {
    FEditNom->setText(QTexte(ANom));
    FEditNom->setToolTip(QString());
    FLabelNom->setToolTip(QString());
    FLabelNom->setStyleSheet(QString());
}

bool TFicheRestaurationBase::VerifierNom(String& ANom) {
    FEditNom->setToolTip(QString());
    FLabelNom->setToolTip(QString());
    FLabelNom->setStyleSheet(QString());
    // Only a file name, saved beside the base in service, as a base file.
    ANom = ExtractFileName(ANom);
    if (!ANom.empty()) ANom = SansExtension(ANom) + u".tlx";
    if (ANom == u".tlx") ANom.clear();
    FEditNom->setText(QTexte(ANom));
    QString refus;
    if (ANom.empty()) {
        refus = QStringLiteral("Le nom de fichier sous lequel sera enregistrer-sous la base apres ouverture est obligatoire");
    } else if (FService) {
        TypesExisteCptr reponse;
        try {
            FService->ExisteRepertoireOuFichier({eTAV_NomFichierComplet, eTAV_ExisteFichier},
                                                ExtractFilePath(FNomCompletBase) + ANom, reponse);
            if (!reponse.Contains(eTEC_FichierNotExiste)) refus = QStringLiteral("Ce fichier existe déjà");
        } catch (const Exception&) {
            refus = QStringLiteral("Ce fichier existe déjà");
        }
    }
    if (refus.isEmpty()) return true;
    FEditNom->setToolTip(refus);
    FLabelNom->setToolTip(refus);
    FLabelNom->setStyleSheet(QStringLiteral("color: red"));
    return false;
}

bool TFicheRestaurationBase::Confirmer() {
    FFichierChoisi.clear();
    FNomEnregistrerSous.clear();
    FGenreDemande = GBD_Nul;
    if (FRangChoisi < 0 || FMode == MRB_Liste) return false;
    const TypeAffichageRestaurationBase& l = FTable.Ligne(size_t(FRangChoisi));
    if (l.TypeRestauration != Archive && l.TypeRestauration != Sauvegarde) return false;
    if (FMode == MRB_Consulter) {
        const QString question =
            l.TypeRestauration == Archive
                ? QStringLiteral("La consultation d'une archive va vous déconnecter de la base actuellement en service "
                                 "(sans impacter les autres utilisateurs).\r\nConfirmez-vous la consultation de l'archive du %1 ?")
                : QStringLiteral("La consultation d'une sauvegarde va vous déconnecter de la base actuellement en service "
                                 "(sans impacter les autres utilisateurs).\r\nConfirmez-vous la consultation de la sauvegarde du %1 ?");
        if (!Questionner || !Questionner(question.arg(DateCourte(l.DateHeure)))) return false;
    }
    String nom = STexte(FEditNom->text().trimmed());
    // Not editable: the name proposed for the copy.
    if (!FNomModifiable || nom.empty()) nom = NomPropose(l);
    if (!VerifierNom(nom)) return false;
    FFichierChoisi = l.StrNomFichierComplet;
    FNomEnregistrerSous = nom;
    FGenreDemande = GenreBaseDemandeeDe(l.TypeRestauration);
    return true;
}

bool TFicheRestaurationBase::SupprimerSelection() {
    if (FRangChoisi < 0 || !FService) return false;
    const TypeAffichageRestaurationBase l = FTable.Ligne(size_t(FRangChoisi));
    if (!l.EstExceptionnel || (l.TypeRestauration != Sauvegarde && l.TypeRestauration != Archive) ||
        l.StrNomFichierComplet.empty())
        return false;
    const QString quoi = (l.TypeRestauration == Sauvegarde ? QStringLiteral("la sauvegarde faite avant la mise en service du %1")
                                                           : QStringLiteral("l'archive faite avant la mise en service du %1"))
                             .arg(QTexte(FormatDateTime(u"dd/mm/yyyy hh:nn", l.DateHeure)));
    if (!Questionner || !Questionner(QStringLiteral("Etes-vous sûr de vouloir supprimer %1 ?").arg(quoi))) return false;
    if (!AutoriserActionAdministration()) return false;
    bool supprime = true;
    try {
        FService->SupprimerFichier(l.StrNomFichierComplet);
    } catch (const Exception&) {
        supprime = false; // the file stays
    }
    FTable.Remplir(FService, FNomCompletBase, FCarte, FMasques);
    FListe->SetRowCount(1 + int32_t(FTable.Nombre()));
    Selectionner(FTable.Nombre());
    return supprime;
}

bool TFicheRestaurationBase::Executer() {
    FResultat = 0;
    FFiche->setWindowModality(Qt::ApplicationModal);
    FFiche->show();
    QEventLoop boucle;
    while (FResultat == 0 && FFiche->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    FFiche->hide();
    return FResultat == 1;
}

bool OuvrirSauvegardeOuArchive(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire,
                               const String& ACarteEnMemoire, const std::vector<TypeMasqueRestauration>& AMasques,
                               const TOuvertureRestauration& AOuverture) {
    if (!AService) return false;
    // Reading the cards of every copy takes a while: the wait window shows meanwhile.
    std::unique_ptr<TFicheRestaurationBase> creee;
    PatienterSkinne(u"Recherche des informations sur les sauvegardes et archives...", [&] {
        creee = std::make_unique<TFicheRestaurationBase>(AService, ANomCompletBaseEnMemoire, ACarteEnMemoire, AMasques,
                                                         AOuverture.FenetrePrincipale);
    });
    TFicheRestaurationBase& fiche = *creee;
    fiche.DefinirModes(AOuverture.Modes);
    if (!fiche.Executer() || fiche.Mode() == MRB_Liste) return false;
    if (fiche.GenreBaseDemandee() != GBD_BaseArchive && fiche.GenreBaseDemandee() != GBD_BaseSauvegarde) return false;
    if (!AutoriserActionAdministration()) return false;
    bool ouverte = false;
    if (AOuverture.OuvrirBase) {
        ouverte = AOuverture.OuvrirBase(fiche.FichierChoisi(), fiche.GenreBaseDemandee(), fiche.NomEnregistrerSous());
    } else if (fiche.Mode() == MRB_Ouvrir) {
        AService->ChangerBaseServeurEnService(fiche.FichierChoisi(), fiche.NomEnregistrerSous(), {});
        ouverte = true;
    }
    if (AOuverture.NotifierHote) AOuverture.NotifierHote(1);
    if (ouverte) FermerFenetresSecondaires(AOuverture.FenetrePrincipale);
    return ouverte;
}
