#include "ui/administration/SecuriteControle.h"

#include "foundation/rtl/Exceptions.h"
#include "host/InvocateurMultiple.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "transport/Serveur.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The parts of a value, each followed by the separator; what follows the last one is dropped.
std::vector<String> Champs(const String& AValeur) {
    std::vector<String> r;
    size_t debut = 0;
    for (size_t fin; (fin = AValeur.find(u';', debut)) != String::npos; debut = fin + 1)
        r.push_back(AValeur.substr(debut, fin - debut));
    return r;
}

// "hh:nn" or "hh:nn:ss"; the conversion error otherwise.
double LireHeure(const String& ATexte) {
    const std::vector<String> parts = [&] {
        std::vector<String> p;
        size_t debut = 0;
        for (size_t fin; (fin = ATexte.find(u':', debut)) != String::npos; debut = fin + 1)
            p.push_back(ATexte.substr(debut, fin - debut));
        p.push_back(ATexte.substr(debut));
        return p;
    }();
    if (parts.size() < 2 || parts.size() > 3) throw EConvertError(u"'" + ATexte + u"' n'est pas une heure correcte");
    int32_t v[3] = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i)
        if (!TryStrToInt(parts[i], v[i]) || v[i] < 0 || v[i] > (i == 0 ? 23 : 59))
            throw EConvertError(u"'" + ATexte + u"' n'est pas une heure correcte");
    return (v[0] * 3600.0 + v[1] * 60.0 + v[2]) / 86400.0;
}

TDateTime LireDateHeure(const String& ATexte) {
    const size_t blanc = ATexte.find(u' ');
    if (blanc == String::npos) return StrToDate(ATexte);
    return TDateTime(StrToDate(ATexte.substr(0, blanc)).Valeur + LireHeure(ATexte.substr(blanc + 1)));
}

void Adresse(const String& ATexte, TypePointeurAffichageIPPosteConnecte& ARecord) {
    ARecord.IP_1 = ARecord.IP_2 = ARecord.IP_3 = ARecord.IP_4 = 0;
    if (!EstAdresseValide(ATexte)) return;
    TypeOctetsAdresse o;
    DecomposerAdresse(ATexte, o);
    ARecord.IP_1 = o[0];
    ARecord.IP_2 = o[1];
    ARecord.IP_3 = o[2];
    ARecord.IP_4 = o[3];
}

void DessinerTitre(TTlxStringList* L, QRect& R, const QString& ATexte) {
    TCanevasListe& c = *L->GetCanvasDessin();
    QFont gras = L->font();
    gras.setBold(true);
    c.Police = gras;
    DessinerTexteCellule(c, R, 3, 0, ATexte, 2);
    c.Police = L->font();
}

} // namespace

// --- The overview

void TSuiviConnexions::Lire(const String& ATexte) {
    size_t debut = 0;
    for (;;) {
        const size_t finNom = ATexte.find(u'?', debut);
        if (finNom == String::npos) break;
        const size_t finValeur = ATexte.find(u'?', finNom + 1);
        const String nom = ATexte.substr(debut, finNom - debut);
        const String valeur = ATexte.substr(finNom + 1, finValeur == String::npos ? String::npos : finValeur - finNom - 1);
        if (nom == u"IPPosteConnecte") IPPosteConnecte = valeur;
        else if (nom == u"PosteConnecteIdentifie") PosteConnecteIdentifie = valeur;
        else if (nom == u"DateHeureSaturation") DateHeureSaturation = valeur;
        if (finValeur == String::npos) break;
        debut = finValeur + 1;
    }
}

std::vector<TypePointeurAffichageIPPosteConnecte> TSuiviConnexions::Adresses(int ACle) const {
    std::vector<TypePointeurAffichageIPPosteConnecte> r;
    const std::vector<String> champs = Champs(IPPosteConnecte);
    for (size_t i = 0; i + 6 <= champs.size(); i += 6) {
        TypePointeurAffichageIPPosteConnecte a;
        a.EnBlackListe = champs[i] == u"En Black-Liste";
        Adresse(champs[i + 1], a);
        a.IdentifiantMachine = champs[i + 2];
        a.Heure = TDateTime(LireHeure(champs[i + 3]));
        a.NombreSuspension = uint32_t(StrToInt(champs[i + 4]));
        r.push_back(std::move(a));
    }
    std::stable_sort(r.begin(), r.end(), [ACle](const auto& A, const auto& B) {
        switch (ACle) {
        case 2: return std::tie(A.IP_1, A.IP_2, A.IP_3, A.IP_4) < std::tie(B.IP_1, B.IP_2, B.IP_3, B.IP_4);
        case 3: return A.EnBlackListe && !B.EnBlackListe;
        case 4: return A.NombreSuspension > B.NombreSuspension;
        default: return A.Heure.Valeur < B.Heure.Valeur;
        }
    });
    return r;
}

std::vector<TDateTime> TSuiviConnexions::Saturations() const {
    std::vector<TDateTime> r;
    for (const String& item : Champs(DateHeureSaturation)) r.push_back(LireDateHeure(item));
    std::sort(r.begin(), r.end(), [](TDateTime A, TDateTime B) { return A.Valeur < B.Valeur; });
    return r;
}

bool securite_controle::TextesNiveau(int32_t ANiveau, QString& ARappel, QString& ATitre) {
    switch (ANiveau) {
    case 1:
        ARappel = QStringLiteral("Rappel du niveau de sécurité : Désactivé");
        ATitre = QStringLiteral("Dernières connexions (60 dernières minutes)");
        return true;
    case 2:
        ARappel = QStringLiteral("Rappel du niveau de sécurité : Faible (seuil de 200 connexions/seconde)");
        ATitre = QStringLiteral("Dernières connexions (30 dernières minutes)");
        return true;
    case 3:
        ARappel = QStringLiteral("Rappel du niveau de sécurité : Moyen (seuil de 100 connexions/seconde)");
        ATitre = QStringLiteral("Dernières connexions (30 dernières minutes)");
        return true;
    case 4:
        ARappel = QStringLiteral("Rappel du niveau de sécurité : Élevé (seuil de 50 connexions/seconde)");
        ATitre = QStringLiteral("Dernières connexions (10 dernières minutes)");
        return true;
    default: return false;
    }
}

// --- The frame

TFrameParamSecuControle::TFrameParamSecuControle(IAdminParametresSecuriteClientServeur* AParametres, IServeur* AServeur,
                                                 QWidget* AParent)
    : QWidget(AParent), FParametres(AParametres), FServeur(AServeur) {
    setObjectName(QStringLiteral("FrameParamSecuControle"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(
        fabrique::LibelleGras(QStringLiteral("Adresses IP connectées"), this, "LabelIPPosteConnecte"));
    FTitreConnexions = fabrique::LibelleGras(QString(), this, "PanelTitreDernieresConnexions");
    colonne->addWidget(FTitreConnexions);
    FListeIP = new TTlxStringList(this);
    FListeIP->setObjectName(QStringLiteral("TlxSortedStringListIPPosteConnecte"));
    colonne->addWidget(FListeIP, 3);
    auto* rangee = new QHBoxLayout;
    FRappel = new QLabel(this);
    FRappel->setObjectName(QStringLiteral("LabelRappelNiveauSecurite"));
    rangee->addWidget(FRappel, 1);
    auto* rafraichir = new TVqbsSkinButton(this);
    rafraichir->setObjectName(QStringLiteral("TlxSpeedButtonRafraichir"));
    rafraichir->setText(QStringLiteral("Rafraîchir"));
    rangee->addWidget(rafraichir);
    colonne->addLayout(rangee);
    colonne->addWidget(fabrique::LibelleGras(
        QStringLiteral("Dernières saturations du serveur sur le réseau local (1 heure)"), this,
        "PanelTitreDernieresSaturations"));
    FListeSaturations = new TTlxStringList(this);
    FListeSaturations->setObjectName(QStringLiteral("TlxStringListSaturation"));
    colonne->addWidget(FListeSaturations, 2);
    auto* debloquer = new TVqbsSkinButton(this);
    debloquer->setObjectName(QStringLiteral("VqbsSkinButtonViderListeIPSuspendues1"));
    debloquer->setText(QStringLiteral("Débloquer les IP suspendues"));
    // The skin draws its caption within wider margins than the style's hint leaves.
    debloquer->setMinimumWidth(debloquer->fontMetrics().horizontalAdvance(debloquer->text()) + 24);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(debloquer);
    colonne->addLayout(bas);
    QObject::connect(rafraichir, &QAbstractButton::clicked, this, [this] { Actualiser(); });
    QObject::connect(debloquer, &QAbstractButton::clicked, this, [this] { ViderListeIPSuspendues(); });

    for (TTlxStringList* l : {FListeIP, FListeSaturations}) {
        l->SetModeSkinne(true);
        l->SetCouleurFond(clWhite);
        l->SetFixedCols(0);
        l->SetFixedRows(1);
        l->SetRowCount(1);
        l->SetDefaultRowHeight(18);
        l->SetTlxOptions({SansSelection});
    }
    FListeIP->SetTlxOptions({AvecMultiSelec});
    FListeIP->viewport()->installEventFilter(this);
    FNiveau = FParametres ? FParametres->GetNiveauSecurite() : 0;
    TextesNiveau();
    DeclarerColonnes();
    if (TGestionnaireInvocateursMultiples* e = FServeur ? FServeur->GetGestionnaireInvocateursMultiples() : nullptr)
        e->Creer<TEvenementChangementClientsConnectes>().Ajouter(
            Methode<&TFrameParamSecuControle::SurClientsConnectes>(this));
    Actualiser();
}

TFrameParamSecuControle::~TFrameParamSecuControle() {
    if (TGestionnaireInvocateursMultiples* e = FServeur ? FServeur->GetGestionnaireInvocateursMultiples() : nullptr)
        e->Creer<TEvenementChangementClientsConnectes>().Enlever(
            Methode<&TFrameParamSecuControle::SurClientsConnectes>(this));
}

void TFrameParamSecuControle::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    if (layout()) layout()->activate(); // the lists at their new size first
    AjusterLargeurs();
}

bool TFrameParamSecuControle::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FListeIP->viewport() && AEvent->type() == QEvent::MouseButtonPress) {
        const auto* souris = static_cast<QMouseEvent*>(AEvent);
        const QPoint p = souris->position().toPoint();
        if (souris->button() == Qt::LeftButton && p.y() >= 0 && p.y() < FListeIP->DefaultRowHeight()) {
            static const QString cles[] = {QStringLiteral("ColPosteconnecteHeure"), QStringLiteral("ColPosteconnecteIP"),
                                           QStringLiteral("ColPosteconnecteEtat"), QStringLiteral("ColPosteconnecteNbSusp")};
            const QString nom = FListeIP->NomColonneALaPosition(p.x());
            for (int i = 0; i < 4; ++i)
                if (nom == cles[i]) SetCleTri(i + 1);
            return true;
        }
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

int TFrameParamSecuControle::PositionColonneAdresses(const QString& AColonne) const {
    return FListeIP->PositionColonneParNom(AColonne);
}

void TFrameParamSecuControle::AjusterLargeurs() {
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The other columns, one grid line more than the columns, the vertical bar.
    // The lists' own geometry: their viewports follow only once shown.
    const auto client = [](TTlxStringList* L) { return L->width() - 2 * L->frameWidth(); };
    FListeIP->SetLargeurColParNum(2, std::max(60, client(FListeIP) - (74 + 34 + 48) - 5 - barre));
    FListeSaturations->SetLargeurColParNum(1, std::max(60, client(FListeSaturations) - 55 - 3 - barre));
}

void TFrameParamSecuControle::SurClientsConnectes(TypeGenreChangementClientsConnectes, int32_t) {
    Actualiser();
}

void TFrameParamSecuControle::TextesNiveau() {
    QString rappel, titre;
    if (!securite_controle::TextesNiveau(FNiveau, rappel, titre)) return;
    FRappel->setText(rappel);
    FTitreConnexions->setText(titre);
}

void TFrameParamSecuControle::DeclarerColonnes() {
    struct TCol {
        const char* Nom;
        int Largeur;
        const char* Titre;
    };
    static constexpr TCol colonnes[] = {{"ColPosteconnecteHeure", 74, "Heure"},
                                        {"ColPosteconnecteIP", 200, "IP"},
                                        {"ColPosteconnecteEtat", 34, "État"},
                                        {"ColPosteconnecteNbSusp", 48, "Nb. sus."}};
    for (int i = 0; i < 4; ++i) {
        const QString titre = QString::fromUtf8(colonnes[i].Titre);
        FListeIP->AjouterColonneObj(
            QString::fromLatin1(colonnes[i].Nom), colonnes[i].Largeur,
            [titre](TTlxStringList* L, int32_t, int32_t, QRect& R, TListTlxDrawState) { DessinerTitre(L, R, titre); }, {},
            [this, i](TTlxStringList* L, int32_t, int32_t ARow, QRect& R, TListTlxDrawState) {
                const size_t rang = size_t(ARow - L->FixedRows());
                if (rang >= FAdresses.size()) return;
                TCanevasListe& c = *L->GetCanvasDessin();
                QFont gras = L->font();
                gras.setBold(true);
                c.Police = gras;
                const auto& a = FAdresses[rang];
                if (i == 2) c.CouleurPinceau = a.EnBlackListe ? QColor(Qt::red) : QColor(Qt::white);
                if (i == 3) c.CouleurPolice = Qt::red;
                DessinerTexteCellule(c, R, 3, 0, TexteAdresse(rang, i), 2);
                c.CouleurPolice = Qt::black;
                c.Police = L->font();
            },
            {});
    }
    FListeIP->SetHintCelluleTitre(2, QStringLiteral("Adresse IP"));
    FListeIP->SetHintCelluleTitre(
        3, QStringLiteral("S : Machine dont l'adresse IP est suspendue, elle n'a momentanément pas accès au serveur"));
    FListeIP->SetHintCelluleTitre(4, QStringLiteral("Nombre de suspensions"));
    int n = 1;
    for (const TCol& c : colonnes) FListeIP->SetLargeurColParNum(n++, c.Largeur);

    for (int i = 0; i < 2; ++i) {
        const QString titre = i == 0 ? QStringLiteral("Date") : QStringLiteral("Heure");
        FListeSaturations->AjouterColonneObj(
            i == 0 ? QStringLiteral("ColSaturationDate") : QStringLiteral("ColSaturationHeure"), i == 0 ? 200 : 55,
            [titre](TTlxStringList* L, int32_t, int32_t, QRect& R, TListTlxDrawState) { DessinerTitre(L, R, titre); }, {},
            [this, i](TTlxStringList* L, int32_t, int32_t ARow, QRect& R, TListTlxDrawState) {
                const size_t rang = size_t(ARow - L->FixedRows());
                if (rang >= FSaturations.size()) return;
                const TDateTime d = FSaturations[rang];
                QString texte;
                if (d.Valeur > 0) texte = QTexte(i == 0 ? DateToStr(d) : TimeToStr(d));
                DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, texte, 2);
            },
            {});
    }
    FListeSaturations->SetLargeurColParNum(1, 200);
    FListeSaturations->SetLargeurColParNum(2, 55);
}

QString TFrameParamSecuControle::TexteAdresse(size_t ARang, int AColonne) const {
    const auto& a = FAdresses.at(ARang);
    switch (AColonne) {
    case 0: return a.Heure.Valeur > 0 ? QTexte(FormatDateTime(u"hh:nn", a.Heure)) : QString();
    case 1:
        if (a.IP_1 == 0 && a.IP_2 == 0 && a.IP_3 == 0 && a.IP_4 == 0) return {};
        return QStringLiteral("%1.%2.%3.%4").arg(a.IP_1).arg(a.IP_2).arg(a.IP_3).arg(a.IP_4);
    case 2: return a.EnBlackListe ? QStringLiteral("S") : QString();
    case 3: return a.NombreSuspension ? QString::number(a.NombreSuspension) : QString();
    default: return {};
    }
}

void TFrameParamSecuControle::SetCleTri(int ACle) {
    FCleTri = ACle >= 1 && ACle <= 4 ? ACle : 1;
    FAdresses = FSuivi.Adresses(FCleTri);
    FListeIP->viewport()->update();
}

void TFrameParamSecuControle::Actualiser() {
    if (!FParametres) return;
    const int32_t niveau = FParametres->GetNiveauSecurite();
    if (niveau != FNiveau) {
        FNiveau = niveau;
        TextesNiveau();
    }
    FSuivi.Lire(FParametres->GetStatistiques());
    FAdresses = FSuivi.Adresses(FCleTri);
    FSaturations = FSuivi.Saturations();
    FListeIP->SetRowCount(1 + int32_t(FAdresses.size()));
    FListeSaturations->SetRowCount(1 + int32_t(FSaturations.size()));
    FListeIP->viewport()->update();
    FListeSaturations->viewport()->update();
}

void TFrameParamSecuControle::ViderListeIPSuspendues() {
    if (!AutoriserActionAdministration()) return;
    if (FServeur) FServeur->EffacerBlacklist();
    Actualiser();
}
