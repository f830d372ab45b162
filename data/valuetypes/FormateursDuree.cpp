#include "data/valuetypes/FormateursDuree.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/ChainesRessources.h"

#include <cmath>
#include <cstdlib>
#include <string>

TLX_CLASS_IMPL(TErreurChaineEnDuree)
TLX_CLASS_IMPL(TCustomFormateurDuree)
TLX_CLASS_IMPL(TFormateurDureeEnHeuresEtMinutes)
TLX_CLASS_IMPL(TFormateurDureeEnHeuresEtMinutesEtSecondes)
TLX_CLASS_IMPL(TFormateurDureeEnNombreDecimalDHeures)
TLX_CLASS_IMPL(TFormateurDureeEnHeuresEtCentiemes)
TLX_CLASS_IMPL(TFormateurDureeEnHeuresEtCentiemesMinimise)
TLX_CLASS_IMPL(TFormateurDureePourDebogage)

namespace {
TLX_RESOURCESTRING(UtilitaireDuree, RS_ConversionDureeImpossible,
                   u"Impossible de convertir en durée la chaîne \"%s\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_CaractereInattendu, u"Caractère inattendu \"%0:s\" après \"%1:s\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_NombreMinutesIncorrect, u"Nombre de minutes incorrect \"%d\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_NombreSecondesIncorrect, u"Nombre de secondes incorrect \"%d\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_UniteInconnue,
                   u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_UniteInconnue3,
                   u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_SeparateurHoraireInconnu,
                   u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".")
TLX_RESOURCESTRING(UtilitaireDuree, RS_DureeNegative, u"- %s")

String DeuxChiffres(int64_t AValeur) {
    return (AValeur < 10 ? u"0" : u"") + IntToStr(AValeur);
}

bool EstVideOuInfinie(TypeDuree ADuree) {
    return ADuree.EstNAN() || ADuree.EstInfinie();
}

String Negatif(TypeDuree ADuree, const String& ATexte) {
    return ADuree.FValeur < 0 ? Format(String(RS_DureeNegative), ATexte) : ATexte;
}

// The reading of a text of hours, minutes (and seconds): a run of characters of a set is read
// from the current position and the position moves past it.
class TLecteurDuree {
public:
    // AUnites: hours, minutes (and seconds); the last one is also the unit of a bare number.
    TLecteurDuree(const String& AChaine, std::initializer_list<String> AUnites, const String& AMasqueUnites,
                  const String& AMasqueSeparateur)
        : FChaine(AChaine), FUnites(AUnites), FMasqueUnites(AMasqueUnites), FMasqueSeparateur(AMasqueSeparateur) {}

    TResultatChaineEnDuree Lire(int64_t& ASecondes);

private:
    String Run(StringView AEnsemble) {
        const size_t debut = FPos;
        while (FPos < FChaine.size() && AEnsemble.find(FChaine[FPos]) != StringView::npos) ++FPos;
        return FChaine.substr(debut, FPos - debut);
    }
    TResultatChaineEnDuree Erreur(const String& ADetail = {}) const {
        return TResultatChaineEnDuree(new TErreurChaineEnDuree(FChaine, ADetail));
    }
    // Unknown unit: the texts depend on the formatter.
    TResultatChaineEnDuree ErreurUnite(const String& AUnite) const;

    String FChaine;
    std::vector<String> FUnites;
    String FMasqueUnites;
    String FMasqueSeparateur;
    size_t FPos = 0;
};

TResultatChaineEnDuree TLecteurDuree::ErreurUnite(const String& AUnite) const {
    if (FUnites.size() == 3)
        return Erreur(Format(String(RS_UniteInconnue3), AUnite, FUnites[0], FUnites[1], FUnites[2]));
    if (!FUnites[1].empty()) return Erreur(Format(String(RS_UniteInconnue), AUnite, FUnites[0], FUnites[1]));
    return Erreur(Format(String(RS_SeparateurHoraireInconnu), AUnite, FUnites[0]));
}

TResultatChaineEnDuree TLecteurDuree::Lire(int64_t& ASecondes) {
    static constexpr int64_t Facteurs[] = {3600, 60, 1};
    const size_t derniere = FUnites.size() - 1;
    const int64_t* facteurs = Facteurs + (3 - FUnites.size());
    int64_t valeurs[3] = {};
    bool lues[3] = {};
    Run(u" (");
    const String signe = Run(u"+-");
    Run(u" (");
    while (FPos < FChaine.size()) {
        // The number: digits and thousands separators, the digits alone counting.
        String chiffres;
        size_t positionSeparateur = String::npos;
        while (FPos < FChaine.size()) {
            const char16_t c = FChaine[FPos];
            if (c >= u'0' && c <= u'9')
                chiffres += c;
            else if (FMasqueSeparateur.find(c) != String::npos) {
                if (positionSeparateur == String::npos) positionSeparateur = FPos;
            } else
                break;
            ++FPos;
        }
        int32_t nombre = 0;
        if (!chiffres.empty() && !TryStrToInt(chiffres, nombre)) nombre = 0;
        Run(u" ");
        const String unite = Run(FMasqueUnites);
        const size_t debutFermeture = FPos;
        const String fermeture = Run(u" )");
        if (const size_t p = fermeture.find(u')'); p != String::npos && FPos < FChaine.size())
            return Erreur(Format(String(RS_CaractereInattendu), u")", FChaine.substr(0, debutFermeture + p)));

        size_t k;
        if (AnsiSameText(unite, FUnites[0]))
            k = 0;
        else if (positionSeparateur != String::npos)
            return Erreur(Format(String(RS_CaractereInattendu), String(1, FChaine[positionSeparateur]),
                                 FChaine.substr(0, positionSeparateur)));
        else if (unite.empty() || AnsiSameText(unite, FUnites[derniere]))
            k = derniere;
        else if (derniere == 2 && AnsiSameText(unite, FUnites[1]))
            k = 1;
        else
            return ErreurUnite(unite);
        for (size_t j = k; j <= derniere; ++j)
            if (lues[j]) return Erreur();
        if (k > 0 && nombre >= 60)
            return Erreur(Format(String(k == 1 && derniere == 2 ? RS_NombreMinutesIncorrect
                                        : derniere == 2       ? RS_NombreSecondesIncorrect
                                                              : RS_NombreMinutesIncorrect),
                                 nombre));
        valeurs[k] = nombre;
        lues[k] = true;
    }
    bool unLu = false;
    for (size_t j = 0; j <= derniere; ++j) unLu = unLu || lues[j];
    if (!unLu) return Erreur();
    int64_t total = 0;
    for (size_t j = 0; j <= derniere; ++j) total += valeurs[j] * facteurs[j];
    ASecondes = signe == u"-" ? -total : total;
    return nullptr;
}

String MasqueCasse(std::initializer_list<String> ATextes) {
    String masque;
    for (const String& t : ATextes) masque += AnsiUpperCase(t) + AnsiLowerCase(t);
    return masque;
}

// A real written with "." as decimal separator, whatever the settings.
String ReelAvecPoint(double AValeur) {
    String texte = FloatToStr(AValeur);
    for (char16_t& c : texte)
        if (c == FormatSettings().DecimalSeparator) c = u'.';
    return texte;
}

bool LireReelAvecPoint(const String& ATexte, double& AValeur) {
    return TryStrToFloat(ATexte, u".", AValeur);
}
} // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(const String& AChaine, const String& ADetail)
    : TErreur(Format(String(RS_ConversionDureeImpossible), AChaine) + (ADetail.empty() ? u"" : u" " + ADetail)) {}

// TCustomFormateurDuree ----------------------------------------------------------------------

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const String& AChaine, TypeDuree ADefaut) {
    TypeDuree duree;
    return TryChaineEnDuree(AChaine, duree) ? ADefaut : duree;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const String& AChaine) {
    TypeDuree duree;
    if (TResultatChaineEnDuree erreur = TryChaineEnDuree(AChaine, duree)) {
        String message;
        erreur->GetLibelle(message);
        throw Exception(message);
    }
    return duree;
}

// Hours and minutes ---------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures,
                                                                   const String& AUniteMinutes,
                                                                   const String& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes), FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(MasqueCasse({AUniteHeures, AUniteMinutes})),
      FMasqueSeparateurMilliers(MasqueCasse({ASeparateurMilliers})) {}

String TFormateurDureeEnHeuresEtMinutes::Grouper(int64_t AValeur) const {
    String chiffres = IntToStr(AValeur);
    String texte;
    for (size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += FSeparateurMilliers;
        texte += chiffres[i];
    }
    return texte;
}

String TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) {
    if (EstVideOuInfinie(ADuree)) return String();
    const int64_t m = std::llabs(DureeFoisEntierArrondi(ADuree, 1440));
    return Negatif(ADuree, Grouper(m / 60) + FUniteHeures + DeuxChiffres(m % 60) + FUniteMinutes);
}

TResultatChaineEnDuree TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const String& AChaine,
                                                                         TypeDuree& ADuree) {
    ADuree = TypeDuree::Nan();
    int64_t minutes = 0;
    TLecteurDuree lecteur(AChaine, {FUniteHeures, FUniteMinutes}, FMasqueUnites, FMasqueSeparateurMilliers);
    if (TResultatChaineEnDuree erreur = lecteur.Lire(minutes)) return erreur;
    ADuree = TypeDuree(double(minutes) / 1440);
    return nullptr;
}

// Hours, minutes and seconds -------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const String& AUniteHeures, const String& AUniteMinutes, const String& AUniteSecondes,
    const String& ASeparateurMilliers)
    : TFormateurDureeEnHeuresEtMinutes(AUniteHeures, AUniteMinutes, ASeparateurMilliers),
      FUniteSecondes(AUniteSecondes) {
    FMasqueUnites = MasqueCasse({AUniteHeures, AUniteMinutes, AUniteSecondes});
}

String TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) {
    if (EstVideOuInfinie(ADuree)) return String();
    const int64_t s = std::llabs(DureeFoisEntierArrondi(ADuree, 86400));
    return Negatif(ADuree, Grouper(s / 3600) + FUniteHeures + u" " + DeuxChiffres(s % 3600 / 60) + FUniteMinutes +
                               u" " + DeuxChiffres(s % 60) + FUniteSecondes);
}

TResultatChaineEnDuree TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const String& AChaine,
                                                                                   TypeDuree& ADuree) {
    ADuree = TypeDuree::Nan();
    int64_t secondes = 0;
    TLecteurDuree lecteur(AChaine, {FUniteHeures, FUniteMinutes, FUniteSecondes}, FMasqueUnites,
                          FMasqueSeparateurMilliers);
    if (TResultatChaineEnDuree erreur = lecteur.Lire(secondes)) return erreur;
    ADuree = TypeDuree(double(secondes) / 86400);
    return nullptr;
}

// Decimal hours, hundredths ---------------------------------------------------------------------

String TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) {
    if (EstVideOuInfinie(ADuree)) return String();
    return FloatToStrF(ADuree.FValeur * 24, ffFixed, 18, 2);
}

TResultatChaineEnDuree TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const String& AChaine,
                                                                              TypeDuree& ADuree) {
    double heures = 0;
    if (!TryStrToFloat(AChaine, heures)) {
        ADuree = TypeDuree::Nan();
        return TResultatChaineEnDuree(new TErreurChaineEnDuree(AChaine, String()));
    }
    ADuree = TypeDuree(heures / 24);
    return nullptr;
}

String TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) {
    return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(DureeVersEchelleCentiemes(ADuree));
}

TResultatChaineEnDuree TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const String& AChaine,
                                                                           TypeDuree& ADuree) {
    TResultatChaineEnDuree erreur = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
    if (!erreur) ADuree = EchelleCentiemesVersDuree(ADuree);
    return erreur;
}

String TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) {
    if (EstVideOuInfinie(ADuree)) return String();
    return FloatToStr(DureeEnCentiemesDHeure(ADuree) / 100.0);
}

// Debugging -----------------------------------------------------------------------------------

String TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) {
    if (ADuree.EstNAN()) return u"NAN";
    if (ADuree.EstInfinie()) return ADuree.FValeur > 0 ? u"+ infini" : u"- infini";
    if (ADuree == 0.0) return u"0";
    struct TUnite {
        double Facteur;
        const char16_t* Singulier;
        const char16_t* Pluriel;
    };
    static constexpr TUnite Unites[] = {{1, u"jour", u"jours"},
                                        {24, u"heure", u"heures"},
                                        {60, u"minute", u"minutes"},
                                        {60, u"seconde", u"secondes"},
                                        {1000, u"milli-seconde", u"milli-secondes"}};
    String texte = ReelAvecPoint(ADuree.FValeur) + u" soit";
    double reste = ADuree.FValeur;
    if (reste < 0) {
        texte += u"- ";
        reste = -reste;
    }
    for (const TUnite& u : Unites) {
        reste *= u.Facteur;
        const double n = std::trunc(reste);
        if (n == 1)
            texte += String(u" 1 ") + u.Singulier;
        else if (n != 0)
            texte += u" " + ReelAvecPoint(n) + u" " + u.Pluriel;
        reste -= n;
    }
    return texte;
}

TResultatChaineEnDuree TFormateurDureePourDebogage::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) {
    if (AChaine == u"NAN") {
        ADuree = TypeDuree::Nan();
        return nullptr;
    }
    if (AChaine == u"+ infini") {
        ADuree = TypeDuree::PlusInfini();
        return nullptr;
    }
    if (AChaine == u"- infini") {
        ADuree = TypeDuree::MoinsInfini();
        return nullptr;
    }
    double valeur = 0;
    if (!LireReelAvecPoint(AChaine.substr(0, AChaine.find(u' ')), valeur)) {
        ADuree = TypeDuree::Nan();
        return TResultatChaineEnDuree(new TErreurChaineEnDuree(AChaine, String()));
    }
    ADuree = TypeDuree(valeur);
    return nullptr;
}
