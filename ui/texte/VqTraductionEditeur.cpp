#include "ui/texte/VqTraductionEditeur.h"

#include "foundation/text/FluxTexte.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/GestionSkin.h"
#include "ui/texte/TexteComposant.h"

#include <QApplication>
#include <QFile>

TLX_CLASS_IMPL(TMonsieurFiche)

namespace {

const std::array<TEditeurPossible, 5> EditeursParDefaut = {{
    {false, {}},
    {false, {VqBFermer}},
    {false, {VqBFermer}},
    {false, {VqBCancel, VqBOK}},
    {true, {VqBFermer}},
}};

QString CheminRessource(const QString& ANom) { return QStringLiteral(":/tlx/messages/") + ANom + QStringLiteral(".dfm"); }

QByteArray LireRessource(const QString& ANom) {
    QFile fichier(CheminRessource(ANom));
    if (ANom.isEmpty() || !fichier.open(QIODevice::ReadOnly))
        throw EResNotFound(u"Ressource " + ANom.toStdU16String() + u" introuvable");
    return fichier.readAll();
}

[[noreturn]] void ValeurInvalide(const TProprieteComposant& APropriete) {
    throw EConvertError(u"Valeur incorrecte pour la propriété " + STexte(APropriete.Propriete));
}

int Entier(const TProprieteComposant& APropriete) {
    bool ok = false;
    const int v = APropriete.Valeur.toInt(&ok);
    if (APropriete.Genre != TProprieteComposant::Nombre || !ok) ValeurInvalide(APropriete);
    return v;
}

bool Booleen(const TProprieteComposant& APropriete) {
    if (APropriete.Genre == TProprieteComposant::Nom) {
        if (APropriete.Valeur.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (APropriete.Valeur.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    }
    ValeurInvalide(APropriete);
}

TVqTypeEditeur TypeDeNom(const TProprieteComposant& APropriete) {
    static const char16_t* const noms[] = {u"VqAucun", u"VqBoite", u"VqInformation", u"VqConfirmation", u"VqAide"};
    for (int i = 0; i < 5; ++i)
        if (APropriete.Genre == TProprieteComposant::Nom && APropriete.Valeur == QString::fromUtf16(noms[i]))
            return TVqTypeEditeur(i);
    ValeurInvalide(APropriete);
}

TVqBDBoutons BoutonsDeNoms(const TProprieteComposant& APropriete) {
    if (APropriete.Genre != TProprieteComposant::Ensemble) ValeurInvalide(APropriete);
    static const char16_t* const noms[] = {u"VqBAucun", u"VqBYes",   u"VqBYesToAll",    u"VqBNo",
                                           u"VqBNoToAll", u"VqBCancel", u"VqBOK",          u"VqBRetry",
                                           u"VqBFermer", u"VqBCreer",  u"VqBInterrompre", u"VqBExporter"};
    TVqBDBoutons boutons;
    for (const QString& element : APropriete.Elements) {
        bool trouve = false;
        for (int i = 0; i < 12 && !trouve; ++i)
            if (element == QString::fromUtf16(noms[i])) {
                boutons.Include(TVqBDBouton(i));
                trouve = true;
            }
        if (!trouve) ValeurInvalide(APropriete);
    }
    return boutons;
}

} // namespace

// --- TVqTraductionEditeur

TVqTraductionEditeur::TVqTraductionEditeur(QWidget* AOwner) : TVqSkinFrame(AOwner) { InitialiserEditeurMessage(); }

TVqTraductionEditeur::TVqTraductionEditeur(QWidget* AOwner, TVqbsSkinData* ASkinData, bool ASeul)
    : TVqSkinFrame(AOwner, ASkinData), FSeul(ASeul) {
    InitialiserEditeurMessage();
}

TVqTraductionEditeur::~TVqTraductionEditeur() { LibererHote(); }

void TVqTraductionEditeur::InitialiserEditeurMessage() {
    FMode = VqMVisualisation;
    FEditeurs = EditeursParDefaut;
    SetTypeCourant(VqAide);
}

QWidget* TVqTraductionEditeur::Hote() const {
    if (FBoite) return FBoite;
    return FCadre;
}

void TVqTraductionEditeur::ValiderTypeCourant() {
    if (FChargement) return;
    if (FTypeCourant == VqAucun || FEditeurs[FTypeCourant].Possible) return;
    FTypeCourant = VqAucun;
    for (int i = 0; i < 5; ++i)
        if (FEditeurs[size_t(i)].Possible) {
            FTypeCourant = TVqTypeEditeur(i);
            return;
        }
}

void TVqTraductionEditeur::SetTypeCourant(TVqTypeEditeur AType) {
    const TVqTypeEditeur precedent = FTypeCourant;
    const bool premier = !FCadre;
    FTypeCourant = AType;
    ValiderTypeCourant();
    if (FTypeCourant != VqAucun && !FEditeurs[FTypeCourant].Possible) {
        FTypeCourant = precedent;
        return;
    }
    if (FTypeCourant == precedent && !premier) return;
    if (!FChargement && !premier) SauvegarderContenu(precedent);
    LibererHote();
    ConstruireHote();
}

void TVqTraductionEditeur::LibererHote() {
    // The box owns its frame.
    if (FBoite) delete FBoite;
    else delete FCadre;
    FBoite = nullptr;
    FCadre = nullptr;
}

void TVqTraductionEditeur::ConstruireHote() {
    TVqbsSkinData* skin = GetVqSkinData();
    QWidget* proprietaire = FSeul ? nullptr : this;
    const TEditeurPossible& editeur = FEditeurs[FTypeCourant];
    switch (FTypeCourant) {
    case VqAucun:
        FCadre = new TVqSkinCadreEditeur(this);
        FCadre->Incorpore = true;
        FCadre->setVisible(!FSeul);
        break;
    case VqBoite:
        FBoite = new TVqSkinBoiteDeDialogue(proprietaire, editeur.Boutons, FTitre, &TVqSkinCadreEditeur::ClassInfo, skin);
        break;
    case VqInformation: FBoite = new TVqInformation(proprietaire, &TVqSkinCadreEditeur::ClassInfo, skin); break;
    case VqConfirmation:
        FBoite = new TVqConfirmation(proprietaire, editeur.Boutons, &TVqSkinCadreEditeur::ClassInfo, skin);
        break;
    case VqAide: {
        auto* fiche = new TVqMrFicheEditeur(proprietaire, QString(), skin, FMode);
        fiche->SetCaption(FTitre);
        FBoite = fiche;
        break;
    }
    }
    if (FBoite) {
        FBoite->NonEnregistre = true;
        FBoite->setObjectName(QStringLiteral("BoiteDialogue"));
        if (!FSeul) {
            // Held inside the editor rather than as a window.
            FBoite->setWindowFlags(Qt::Widget);
            FBoite->setGeometry(rect());
            FBoite->show();
        }
        FCadre = dynamic_cast<TVqSkinCadreEditeur*>(FBoite->Cadre());
    }
    if (!FCadre) return;
    FCadre->SetMode(FMode);
    FCadre->SetTypeEditeur(FTypeCourant);
    AppliquerEntete();
    if (!FTexteRiche.empty()) FCadre->SetContenuRtf(FTexteRiche);
}

void TVqTraductionEditeur::SauvegarderContenu(TVqTypeEditeur APrecedent) {
    if (!FCadre) return;
    FSauvegarde = true;
    FEntete = FCadre->Entete();
    FTexteRiche = FCadre->ContenuRtf();
    if (FBoite && APrecedent == VqBoite) FTitre = FBoite->Caption();
    if (auto* fiche = dynamic_cast<TVqMrFicheEditeur*>(FBoite); fiche && APrecedent == VqAide) FTitre = fiche->Caption();
    FSauvegarde = false;
}

void TVqTraductionEditeur::AppliquerEntete() {
    if (FSauvegarde || !FCadre || FEntete == TEntetePage{}) return;
    FCadre->SetEntete(FEntete);
    if (!FSeul)
        if (QWidget* hote = Hote()) resize(hote->size());
}

void TVqTraductionEditeur::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFrame::resizeEvent(AEvent);
    if (FSeul) return;
    if (QWidget* hote = Hote()) hote->setGeometry(rect());
}

TEditeurPossible TVqTraductionEditeur::Editeur(int APosition) const {
    return APosition >= 0 && APosition < 5 ? FEditeurs[size_t(APosition)] : TEditeurPossible{};
}

void TVqTraductionEditeur::SetEditeur(int APosition, const TEditeurPossible& AEditeur) {
    if (APosition < 0 || APosition >= 5) return;
    const bool boutonsChanges = !(FEditeurs[size_t(APosition)].Boutons == AEditeur.Boutons);
    FEditeurs[size_t(APosition)] = AEditeur;
    const TVqTypeEditeur avant = FTypeCourant;
    ValiderTypeCourant();
    if (FTypeCourant != avant) {
        // The kind shown is no longer allowed: the first allowed one is built at once.
        const TVqTypeEditeur nouveau = FTypeCourant;
        FTypeCourant = avant;
        if (!FChargement) SauvegarderContenu(avant);
        FTypeCourant = nouveau;
        LibererHote();
        ConstruireHote();
        return;
    }
    if (APosition == FTypeCourant && (APosition == VqBoite || APosition == VqConfirmation) && boutonsChanges && FBoite)
        FBoite->SetBoutons(AEditeur.Boutons);
}

void TVqTraductionEditeur::SetTitre(const QString& ATitre) {
    FTitre = ATitre;
    if (FTypeCourant == VqBoite && FBoite) FBoite->SetCaption(ATitre);
    if (auto* fiche = dynamic_cast<TVqMrFicheEditeur*>(FBoite); fiche && FTypeCourant == VqAide) fiche->SetCaption(ATitre);
}

void TVqTraductionEditeur::SetHeader(const TEntetePage& AEntete) {
    FEntete = AEntete;
    AppliquerEntete();
}

std::string TVqTraductionEditeur::TexteRiche() const {
    return FCadre && !FSauvegarde ? FCadre->ContenuRtf() : FTexteRiche;
}

void TVqTraductionEditeur::SetTexteRiche(const std::string& ARtf) {
    FTexteRiche = ARtf;
    if (!FSauvegarde && FCadre) FCadre->SetContenuRtf(ARtf);
}

int TVqTraductionEditeur::LargeurEditeur() const {
    if (FBoite) return FBoite->ClientWidth();
    return FCadre ? FCadre->width() : width();
}

int TVqTraductionEditeur::HauteurEditeur() const {
    if (FBoite) return FBoite->ClientHeight();
    return FCadre ? FCadre->height() : height();
}

void TVqTraductionEditeur::SetLargeurEditeur(int AValeur) {
    if (FSauvegarde || !FCadre) return;
    if (FBoite) FBoite->SetClientWidth(AValeur);
    else FCadre->resize(AValeur, FCadre->height());
    // The page follows, so that the box of another kind built later keeps the size.
    FEntete.LargeurTwips = PixelsEnTwips(AValeur);
    if (FEntete.HauteurTwips == 0) FEntete.HauteurTwips = PixelsEnTwips(HauteurEditeur());
    if (!FSeul) resize(Hote()->width(), height());
}

void TVqTraductionEditeur::SetHauteurEditeur(int AValeur) {
    if (FSauvegarde || !FCadre) return;
    if (FBoite) FBoite->SetClientHeight(AValeur);
    else FCadre->resize(FCadre->width(), AValeur);
    FEntete.HauteurTwips = PixelsEnTwips(AValeur);
    if (FEntete.LargeurTwips == 0) FEntete.LargeurTwips = PixelsEnTwips(LargeurEditeur());
    if (!FSeul) resize(width(), Hote()->height());
}

void TVqTraductionEditeur::ChargerDepuisRessource(const QString& ANomRessource) {
    ChargerDepuisFlux(LireRessource(ANomRessource));
}

void TVqTraductionEditeur::AppliquerPropriete(const TProprieteComposant& APropriete) {
    const QString& nom = APropriete.Propriete;
    static const char16_t* const genres[] = {u"Aucun", u"Boite", u"Information", u"Confirmation", u"Aide"};
    for (int i = 0; i < 5; ++i) {
        const QString prefixe = QString::fromUtf16(genres[i]) + u'.';
        if (!nom.startsWith(prefixe)) continue;
        TEditeurPossible editeur = FEditeurs[size_t(i)];
        if (nom.mid(prefixe.size()) == QStringLiteral("Possible")) editeur.Possible = Booleen(APropriete);
        else if (nom.mid(prefixe.size()) == QStringLiteral("Boutons")) editeur.Boutons = BoutonsDeNoms(APropriete);
        else ValeurInvalide(APropriete);
        SetEditeur(i, editeur);
        return;
    }
    if (nom == QStringLiteral("Titre") && APropriete.Genre == TProprieteComposant::Chaine) {
        SetTitre(APropriete.Valeur);
    } else if (nom == QStringLiteral("TexteRiche") && APropriete.Genre == TProprieteComposant::Chaine) {
        SetTexteRiche(APropriete.Valeur.toStdString());
    } else if (nom == QStringLiteral("Header.LargeurTwips")) {
        SetHeader({Entier(APropriete), FEntete.HauteurTwips});
    } else if (nom == QStringLiteral("Header.HauteurTwips")) {
        SetHeader({FEntete.LargeurTwips, Entier(APropriete)});
    } else if (nom == QStringLiteral("LargeurEditeur")) {
        SetLargeurEditeur(Entier(APropriete));
    } else if (nom == QStringLiteral("HauteurEditeur")) {
        SetHauteurEditeur(Entier(APropriete));
    } else if (nom == QStringLiteral("TypeCourant")) {
        SetTypeCourant(TypeDeNom(APropriete));
    } else if (nom == QStringLiteral("Name")) {
        setObjectName(APropriete.Valeur);
    } else {
        ValeurInvalide(APropriete);
    }
}

void TVqTraductionEditeur::ChargerDepuisFlux(const QByteArray& ATexte) {
    const TTexteComposant texte = LireTexteComposant(ATexte);
    if (texte.Classe != QStringLiteral("TVqTraductionEditeur"))
        throw EConvertError(u"Classe " + STexte(texte.Classe) + u" inattendue");
    setObjectName(texte.NomObjet);
    // While loading, the kinds are taken as written: the kind's permission may come after it.
    FChargement = true;
    try {
        for (const auto& propriete : texte.Proprietes) AppliquerPropriete(propriete);
    } catch (...) {
        FChargement = false;
        throw;
    }
    FChargement = false;
    const TVqTypeEditeur lu = FTypeCourant;
    ValiderTypeCourant();
    if (FTypeCourant != lu) {
        LibererHote();
        ConstruireHote();
    }
}

// --- TMonsieurFiche

TMonsieurFiche::TMonsieurFiche() : TObjetInterfacable(true) {}

int32_t TMonsieurFiche::AfficherMessageRessource(const String& ANomRessource) {
    if (ANomRessource.empty()) return 0;
    try {
        TVqTraductionEditeur editeur(nullptr, SkinDataFenetres(), true);
        editeur.ChargerDepuisRessource(QString::fromStdU16String(ANomRessource));
        TVqCustomBoiteDeDialogue* boite = editeur.BoiteDialogue();
        if (!boite) return 0;
        boite->Afficher(true);
        return ModalResultParBouton(boite->BoutonClique());
    } catch (...) {
        return 0;
    }
}

String TMonsieurFiche::TitreMessageRessource(const String& ANomRessource) {
    try {
        return TitreDeTexteComposant(LireRessource(QString::fromStdU16String(ANomRessource))).toStdU16String();
    } catch (...) {
        return {};
    }
}
