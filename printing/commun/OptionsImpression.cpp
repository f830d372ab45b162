#include "printing/commun/OptionsImpression.h"

#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Exceptions.h"
#include "printing/commun/ConvertisseurUnites.h"

#include <algorithm>
#include <cmath>

namespace {

// The sub-tree at the path, created empty when missing.
TProprietes& SousArbreOptions(TProprietes& AProprietes, StringView APath) {
    if (!AProprietes.ProprieteExiste(APath)) AProprietes.Ajouter(APath, static_cast<TProprietes*>(nullptr));
    return *AProprietes.Get<TProprietes*>(APath, nullptr);
}

// Each value read only when the tree holds it.
template <class T>
void Lire(const TProprietes& AProprietes, StringView APath, T& AValeur) {
    if (AProprietes.ProprieteExiste(APath)) AValeur = AProprietes.Get<T>(APath, AValeur);
}
void LireReel(const TProprietes& AProprietes, StringView APath, long double& AValeur) {
    if (AProprietes.ProprieteExiste(APath)) AValeur = AProprietes.GetAvecException(APath).AsExtended();
}
template <class E>
void LireOrdinal(const TProprietes& AProprietes, StringView APath, E& AValeur) {
    if (!AProprietes.ProprieteExiste(APath)) return;
    const int32_t v = AProprietes.Get<int32_t>(APath, int32_t(AValeur));
    // A value beyond the enumeration keeps the current one.
    if (v >= int32_t(TEnumInfo<E>::Min) && v <= int32_t(TEnumInfo<E>::Max)) AValeur = E(v);
}
void LireEntier16(const TProprietes& AProprietes, StringView APath, int16_t& AValeur) {
    if (AProprietes.ProprieteExiste(APath)) AValeur = int16_t(AProprietes.Get<int32_t>(APath, AValeur));
}

template <class T>
const T& MemeClasse(const TOptionsCible& ASource) {
    const T* s = dynamic_cast<const T*>(&ASource);
    if (!s) throw EInvalidCast(u"Transtypage de classe incorrect");
    return *s;
}

String JoindreLignes(const TStringDynArray& ALignes) {
    String r;
    for (size_t i = 0; i < ALignes.size(); ++i) {
        if (i) r += u"\r\n";
        r += ALignes[i];
    }
    return r;
}

TStringDynArray DecouperLignes(const String& ATexte) {
    TStringDynArray lignes;
    if (ATexte.empty()) return lignes;
    size_t debut = 0;
    for (;;) {
        const size_t fin = ATexte.find(u"\r\n", debut);
        lignes.push_back(ATexte.substr(debut, fin == String::npos ? String::npos : fin - debut));
        if (fin == String::npos) break;
        debut = fin + 2;
    }
    return lignes;
}

} // namespace

// --- Fonts and margins -------------------------------------------------------------------------

int32_t TPoliceImpression::TailleSouhaiteeEnPixels(int32_t ADelta) const {
    return ConvertisseurCourant().PicasEnPixelsY(TailleSouhaitee + ADelta);
}

int32_t TPoliceImpression::TailleMinEnPixels() const { return ConvertisseurCourant().PicasEnPixelsY(TailleMin); }

void TPoliceImpression::LireProps(const TProprietes& AProprietes) {
    Lire(AProprietes, u"TailleSouhaitee", TailleSouhaitee);
    Lire(AProprietes, u"TailleMin", TailleMin);
    Lire(AProprietes, u"Nom", Nom);
}

void TPoliceImpression::EcrirePropsDans(TProprietes& AProprietes) const {
    AProprietes.Ajouter(u"TailleSouhaitee", TailleSouhaitee);
    AProprietes.Ajouter(u"TailleMin", TailleMin);
    AProprietes.Ajouter(u"Nom", Nom);
}

int32_t TMargesBase::GetEnPixels(int32_t ASide) const {
    const long double v = FVals[size_t(ASide)];
    const bool horizontal = ASide % 2 == 0;
    switch (Unite) {
    case impCentimetre: {
        const auto& c = ConvertisseurCourant();
        return horizontal ? c.CentimetresEnPixelsX(v) : c.CentimetresEnPixelsY(v);
    }
    case impPixel:
        return int32_t(std::floor(v + 0.5L));
    case impInch: {
        const auto& c = ConvertisseurCourant();
        return horizontal ? c.InchesEnPixelsX(v) : c.InchesEnPixelsY(v);
    }
    }
    return 0;
}

void TMarges::SetEnPixels(int32_t ASide, int32_t APixels) {
    Unite = impPixel;
    FVals[size_t(ASide)] = APixels;
}

long double TMarges::EnMillimetres(long double ADim, bool AEstHorizontale) const {
    switch (Unite) {
    case impCentimetre:
        return ADim * 10;
    case impPixel: {
        const auto& c = ConvertisseurCourant();
        const int32_t p = int32_t(ADim);
        return AEstHorizontale ? c.PixelsEcranXEnMillimetres(c.PixelsEnPixelsEcranX(p))
                               : c.PixelsEcranYEnMillimetres(c.PixelsEnPixelsEcranY(p));
    }
    case impInch:
        return ADim / cPoucesParCentimetre * 10;
    }
    return 0;
}

// --- Image rendering ---------------------------------------------------------------------------

void TRenduImage::SetTailleDocumentPersonnaliseX(int32_t AValeur) {
    FTailleDocumentPersonnalise.cx = std::min(AValeur, TailleMaxDocPerso);
}

void TRenduImage::SetTailleDocumentPersonnaliseY(int32_t AValeur) {
    FTailleDocumentPersonnalise.cy = std::max(AValeur, TailleMinDocPerso);
}

TypeTaille TRenduImage::TailleDocumentPixel() const {
    if (FormatDocument == impPersonnalise) return FTailleDocumentPersonnalise;
    const auto& c = ConvertisseurCourant();
    const TypeTailleFormat f = cTaillesFormatsA[FormatDocument];
    return {c.MillimetresEnPixelsEcranX(f.Largeur), c.MillimetresEnPixelsEcranY(f.Hauteur)};
}

TypeTaille TRenduImage::TailleDocumentMM() const {
    if (FormatDocument == impPersonnalise) return TailleDocumentPersonnaliseMM();
    const TypeTailleFormat f = cTaillesFormatsA[FormatDocument];
    return {f.Largeur * 10, f.Hauteur * 10};
}

TypeTaille TRenduImage::TailleDocumentPersonnaliseMM() const {
    const auto c = CreerConvertisseurEcran();
    return {int32_t(std::nearbyintl(c->PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise.cx) * 10)),
            int32_t(std::nearbyintl(c->PixelsEcranYEnMillimetres(FTailleDocumentPersonnalise.cy) * 10))};
}

// --- Targets -----------------------------------------------------------------------------------

void TOptionsCible::LireProps(const TProprietes& AProprietes) {
    Lire(AProprietes, u"UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& AProprietes) const {
    AProprietes.Ajouter(u"UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
    MargesNonImprimable.Assign(ASource.MargesNonImprimable);
    UnDocumentParRessource = ASource.UnDocumentParRessource;
    DeclencherAlerteCible = ASource.DeclencherAlerteCible;
    LimiteAlerteCible = ASource.LimiteAlerteCible;
}

void TOptionsCibleImprimante::LireProps(const TProprietes& AProprietes) {
    TOptionsCible::LireProps(AProprietes);
    Lire(AProprietes, u"CopiesTriees", CopiesTriees);
    LireEntier16(AProprietes, u"FormatPapier", FormatPapier);
    Lire(AProprietes, u"NoirEtBlanc", NoirEtBlanc);
    Lire(AProprietes, u"LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCible::EcrireProps(AProprietes);
    AProprietes.Ajouter(u"CopiesTriees", CopiesTriees);
    AProprietes.Ajouter(u"FormatPapier", int32_t(FormatPapier));
    AProprietes.Ajouter(u"NoirEtBlanc", NoirEtBlanc);
    AProprietes.Ajouter(u"LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource) {
    const auto& s = MemeClasse<TOptionsCibleImprimante>(ASource);
    TOptionsCible::Assign(s);
    // A copy holds the source's formats (appending them would repeat them at every copy).
    FormatPapierDisponible = s.FormatPapierDisponible;
    NbCopies = s.NbCopies;
    FormatPapier = s.FormatPapier;
    CopiesTriees = s.CopiesTriees;
    Qualite = s.Qualite;
    NoirEtBlanc = s.NoirEtBlanc;
    LisibiliteNoirEtBlanc = s.LisibiliteNoirEtBlanc;
}

String TOptionsCibleImprimante::GetTexteFormatPapier() const {
    for (const auto& [nom, code] : FormatPapierDisponible)
        if (code == FormatPapier) return nom;
    return {};
}

void TOptionsCibleImage::LireProps(const TProprietes& AProprietes) {
    TOptionsCible::LireProps(AProprietes);
    // Older stored options kept the image settings in a sub-tree of their own.
    const TProprietes* image = &AProprietes;
    if (AProprietes.ProprieteExiste(u"ImageHTML")) {
        const TProprietes* p = AProprietes.Get<TProprietes*>(u"ImageHTML", nullptr);
        if (p) image = p;
    }
    LireOrdinal(*image, u"FormatDocument", RenduImage.FormatDocument);
    TypeTaille t = RenduImage.TailleDocumentPersonnalise();
    Lire(*image, u"TailleDocumentPersonnaliseX", t.cx);
    Lire(*image, u"TailleDocumentPersonnaliseY", t.cy);
    RenduImage.SetTailleDocumentPersonnaliseX(t.cx);
    RenduImage.SetTailleDocumentPersonnaliseY(t.cy);
    LireOrdinal(*image, u"UniteDocumentPersonnalise", RenduImage.UniteDocumentPersonnalise);
}

void TOptionsCibleImage::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCible::EcrireProps(AProprietes);
    AProprietes.Ajouter(u"FormatDocument", int32_t(RenduImage.FormatDocument));
    AProprietes.Ajouter(u"TailleDocumentPersonnaliseX", RenduImage.TailleDocumentPersonnalise().cx);
    AProprietes.Ajouter(u"TailleDocumentPersonnaliseY", RenduImage.TailleDocumentPersonnalise().cy);
    AProprietes.Ajouter(u"UniteDocumentPersonnalise", int32_t(RenduImage.UniteDocumentPersonnalise));
}

void TOptionsCibleImage::Assign(const TOptionsCible& ASource) {
    const auto& s = MemeClasse<TOptionsCibleImage>(ASource);
    TOptionsCible::Assign(s);
    RenduImage.Assign(s.RenduImage);
}

void TOptionsCibleImage::SetTailles(int32_t ATailleX, int32_t ATailleY) {
    RenduImage.SetTailleDocumentPersonnaliseX(ATailleX);
    RenduImage.SetTailleDocumentPersonnaliseY(ATailleY);
}

int32_t TOptionsCibleImage::ConvertirTaille(int32_t ATaille, TypeUniteConversion AConversion, TypeAxeImp AAxe) {
    const auto& c = ConvertisseurCourant();
    if (AConversion == PixelEnMillimetre)
        return int32_t(std::nearbyintl(AAxe == impAbscisse ? c.PixelsEcranXEnMillimetres(ATaille)
                                                           : c.PixelsEcranYEnMillimetres(ATaille)));
    return AAxe == impAbscisse ? c.MillimetresEnPixelsEcranX(ATaille) : c.MillimetresEnPixelsEcranY(ATaille);
}

void TOptionsCibleAvecProtectionPDF::LireProps(const TProprietes& AProprietes) {
    TOptionsCibleImage::LireProps(AProprietes);
    Lire(AProprietes, u"PDFModifiable", PDFModifiable);
    Lire(AProprietes, u"PDFImprimable", PDFImprimable);
    // Only trees of older versions hold it; never written back.
    Lire(AProprietes, u"PDFMdP", PDFMotDePasse);
    Lire(AProprietes, u"PDFProtegeParMdp", PDFProtegeParMdp);
}

void TOptionsCibleAvecProtectionPDF::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCibleImage::EcrireProps(AProprietes);
    AProprietes.Ajouter(u"PDFModifiable", PDFModifiable);
    AProprietes.Ajouter(u"PDFImprimable", PDFImprimable);
    AProprietes.Ajouter(u"PDFProtegeParMdp", PDFProtegeParMdp);
}

void TOptionsCibleAvecProtectionPDF::Assign(const TOptionsCible& ASource) {
    const auto& s = MemeClasse<TOptionsCibleAvecProtectionPDF>(ASource);
    TOptionsCibleImage::Assign(s);
    // A copy keeps the protection: a copied target must not write open files.
    PDFModifiable = s.PDFModifiable;
    PDFImprimable = s.PDFImprimable;
    PDFProtegeParMdp = s.PDFProtegeParMdp;
    AutorisePDFImprimable = s.AutorisePDFImprimable;
    PDFMotDePasse = s.PDFMotDePasse;
}

TOptionsCiblePDF::TOptionsCiblePDF() {
    RenduImage.FormatDocument = impA4;
    RenduImage.UniteDocumentPersonnalise = imgMillimetre;
}

void TOptionsCiblePDF::LireProps(const TProprietes& AProprietes) {
    TOptionsCibleAvecProtectionPDF::LireProps(AProprietes);
    Lire(AProprietes, u"OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCibleAvecProtectionPDF::EcrireProps(AProprietes);
    AProprietes.Ajouter(u"OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::Assign(const TOptionsCible& ASource) {
    const auto& s = MemeClasse<TOptionsCiblePDF>(ASource);
    TOptionsCibleAvecProtectionPDF::Assign(s);
    Repertoire = s.Repertoire;
    OuvertureDossier = s.OuvertureDossier;
    ConfirmationRepertoire = s.ConfirmationRepertoire;
}

void TOptionsCibleICAL::LireProps(const TProprietes& AProprietes) {
    TOptionsCibleImage::LireProps(AProprietes);
    Lire(AProprietes, u"AjoutDateNomFichier", AjoutDateNomFichier);
    Lire(AProprietes, u"GestionFuseauHoraire", GestionFuseauHoraire);
    Lire(AProprietes, u"OuvertureDossier", OuvertureDossier);
    Lire(AProprietes, u"IgnorerCalendrierVide", IgnorerCalendrierVide);
    Lire(AProprietes, u"NomFichierAvecUID", NomFichierAvecUID);
    Lire(AProprietes, u"NomFichierAvecCleUnique", NomFichierAvecCleUnique);
    Lire(AProprietes, u"Repertoire", Repertoire);
}

void TOptionsCibleICAL::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCibleImage::EcrireProps(AProprietes);
    AProprietes.Ajouter(u"AjoutDateNomFichier", AjoutDateNomFichier);
    AProprietes.Ajouter(u"GestionFuseauHoraire", GestionFuseauHoraire);
    AProprietes.Ajouter(u"OuvertureDossier", OuvertureDossier);
    AProprietes.Ajouter(u"IgnorerCalendrierVide", IgnorerCalendrierVide);
    AProprietes.Ajouter(u"NomFichierAvecUID", NomFichierAvecUID);
    AProprietes.Ajouter(u"NomFichierAvecCleUnique", NomFichierAvecCleUnique);
    AProprietes.Ajouter(u"Repertoire", Repertoire);
}

void TOptionsCibleICAL::Assign(const TOptionsCible& ASource) {
    const auto& s = MemeClasse<TOptionsCibleICAL>(ASource);
    TOptionsCibleImage::Assign(s);
    AjoutDateNomFichier = s.AjoutDateNomFichier;
    Repertoire = s.Repertoire;
    GestionFuseauHoraire = s.GestionFuseauHoraire;
    OuvertureDossier = s.OuvertureDossier;
    IgnorerCalendrierVide = s.IgnorerCalendrierVide;
    ConfirmationRepertoire = s.ConfirmationRepertoire;
    NomFichierAvecUID = s.NomFichierAvecUID;
    NomFichierAvecCleUnique = s.NomFichierAvecCleUnique;
}

// --- Report and printable ----------------------------------------------------------------------

void TOptionsRapport::LireProps(const TProprietes& AProprietes) {
    LireOrdinal(AProprietes, u"Orientation", Orientation);
    Lire(AProprietes, u"Page.Entete.NomBase", AvecBase);
    Lire(AProprietes, u"Page.Entete.Logo", AvecLogo);
    Lire(AProprietes, u"Page.Entete.LogoIdent", LogoIdent);
    Lire(AProprietes, u"Page.Entete.NomEtablissement", AvecEtab);
    Lire(AProprietes, u"Page.Entete.NumPage", AvecPage);
    Lire(AProprietes, u"Page.Entete.Date", AvecDate);
    for (auto [cle, cote] : {std::pair{u"Page.Marges.Haut", 1}, std::pair{u"Page.Marges.Bas", 3},
                             std::pair{u"Page.Marges.Gauche", 0}, std::pair{u"Page.Marges.Droite", 2}}) {
        long double v = MargesPage.Valeur(cote);
        LireReel(AProprietes, cle, v);
        MargesPage.SetValeur(cote, v);
    }
    if (AProprietes.ProprieteExiste(u"Page.Pied")) Pied = DecouperLignes(AProprietes.Get(u"Page.Pied", String()));
    Lire(AProprietes, u"Page.AvecPied", AvecPied);
    if (AProprietes.ProprieteExiste(u"PolicePied"))
        if (const TProprietes* p = AProprietes.Get<TProprietes*>(u"PolicePied", nullptr)) PolicePied.LireProps(*p);
}

void TOptionsRapport::EcrireProps(TProprietes& AProprietes) const {
    AProprietes.Ajouter(u"Orientation", int32_t(Orientation));
    SousArbreOptions(AProprietes, u"Page");
    AProprietes.Ajouter(u"Page.AvecPied", AvecPied);
    AProprietes.Ajouter(u"Page.Pied", JoindreLignes(Pied));
    SousArbreOptions(AProprietes, u"Page.Entete");
    AProprietes.Ajouter(u"Page.Entete.NomBase", AvecBase);
    AProprietes.Ajouter(u"Page.Entete.Logo", AvecLogo);
    AProprietes.Ajouter(u"Page.Entete.LogoIdent", LogoIdent);
    AProprietes.Ajouter(u"Page.Entete.NomEtablissement", AvecEtab);
    AProprietes.Ajouter(u"Page.Entete.NumPage", AvecPage);
    AProprietes.Ajouter(u"Page.Entete.Date", AvecDate);
    SousArbreOptions(AProprietes, u"Page.Marges");
    AProprietes.Ajouter(u"Page.Marges.Haut", MargesPage.Haut());
    AProprietes.Ajouter(u"Page.Marges.Bas", MargesPage.Bas());
    AProprietes.Ajouter(u"Page.Marges.Gauche", MargesPage.Gauche());
    AProprietes.Ajouter(u"Page.Marges.Droite", MargesPage.Droite());
    PolicePied.EcrirePropsDans(SousArbreOptions(AProprietes, u"PolicePied"));
}

bool TOptionsRapport::EnTetePagePresente() const {
    return AvecDate || AvecPage || AvecLogo || (AvecBase && !Trim(NomBase).empty()) ||
           (AvecEtab && !Trim(EnteteGauche).empty());
}

TOptionsImprimable::TOptionsImprimable() {
    RenduTitre.Alignement = taCenter;
    RenduTitre.StylePolice = TFontStyles{fsBold};
    RenduTitre.Police = TPoliceImpression(u"Arial", 12, 5);
    RenduTitre.MargeTitre.SetVertical(0.1L);
    RenduTitre.MargeSousTitre.SetVertical(0.1L);
}

void TOptionsImprimable::LireProps(const TProprietes& AProprietes) {
    LireOrdinal(AProprietes, u"GestionRenvois", GestionRenvois);
    const auto sous = [&](StringView APath, TPoliceImpression& APolice) {
        if (!AProprietes.ProprieteExiste(APath)) return;
        if (const TProprietes* p = AProprietes.Get<TProprietes*>(APath, nullptr)) APolice.LireProps(*p);
    };
    sous(u"Police", Police);
    Lire(AProprietes, u"EstRenvoisParBloc", EstRenvoisParBloc);
    sous(u"RenduTitre.Police", RenduTitre.Police);
    sous(u"PoliceCommentaire", PoliceCommentaire);
}

void TOptionsImprimable::EcrireProps(TProprietes& AProprietes) const {
    AProprietes.Ajouter(u"GestionRenvois", int32_t(GestionRenvois));
    Police.EcrirePropsDans(SousArbreOptions(AProprietes, u"Police"));
    AProprietes.Ajouter(u"EstRenvoisParBloc", EstRenvoisParBloc);
    SousArbreOptions(AProprietes, u"RenduTitre");
    RenduTitre.Police.EcrirePropsDans(SousArbreOptions(AProprietes, u"RenduTitre.Police"));
    PoliceCommentaire.EcrirePropsDans(SousArbreOptions(AProprietes, u"PoliceCommentaire"));
}

int32_t TOptionsImprimable::HauteurLigneStd(int32_t ADeltaTaillePolice) const {
    return Police.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() + MargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice) const {
    return PoliceCommentaire.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() +
           MargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::MiniMargeTexteEnPixels() const {
    const int32_t m = std::min({MargesTexte.GaucheEnPixels(), MargesTexte.HautEnPixels(), MargesTexte.DroiteEnPixels(),
                                MargesTexte.BasEnPixels()});
    return 3 * m > 3 ? 3 * m / 4 : 1;
}
