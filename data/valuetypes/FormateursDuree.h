#pragma once
// The duration formatters: every display and import of a duration goes through one of them.
// Writing never fails (no duration and the infinities give an empty text); a failed parse
// is a result, not an exception: TryChaineEnDuree answers the error and sets the duration to
// not-a-number, and only ChaineEnDuree raises.
//
//   formatter                         writes                 reads
//   hours and minutes ("h", "")       12h05, - 0h30          2h45, 45 (minutes), ( -2h45 )
//   hours, minutes, seconds           1h 02mn 03s            1h2mn3s, 45 (seconds)
//   decimal hours                     1,50                   1,5
//   hours and hundredths              1,02 for 1 h 01        1,03 reads as 1 h 02
//   debugging                         1.5 soit 1 jour 12 heures

#include "data/valuetypes/Duree.h"
#include "foundation/serialisation/Erreur.h"

// The error of a failed parse: "Impossible de convertir en durée la chaîne "<text>".", then
// a space and the detail when there is one.
class TErreurChaineEnDuree : public TErreur {
    TLX_CLASS(TErreurChaineEnDuree, TErreur)
public:
    using TErreur::TErreur;
    TErreurChaineEnDuree(const String& AChaine, const String& ADetail);
    // The detail given as a format and its arguments.
    template <class... A>
    static ComPtr<TErreurChaineEnDuree> AvecFormat(const String& AChaine, StringView AFormat, const A&... AArgs) {
        return ComPtr<TErreurChaineEnDuree>(new TErreurChaineEnDuree(AChaine, Format(AFormat, AArgs...)));
    }
};
using TResultatChaineEnDuree = ComPtr<TErreurChaineEnDuree>;

class TCustomFormateurDuree : public TObject {
    TLX_CLASS(TCustomFormateurDuree, TObject)
public:
    virtual String DureeEnChaine(TypeDuree ADuree) = 0;
    // Null on success; otherwise the error, and ADuree not-a-number.
    virtual TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) = 0;

    TypeDuree ChaineEnDureeDef(const String& AChaine, TypeDuree ADefaut);
    // Raises Exception with the error's message.
    TypeDuree ChaineEnDuree(const String& AChaine);
};

class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
    TLX_CLASS(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)
public:
    TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures, const String& AUniteMinutes,
                                     const String& ASeparateurMilliers);

    String DureeEnChaine(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;

protected:
    // Groups of three digits separated by FSeparateurMilliers.
    String Grouper(int64_t AValeur) const;

    String FUniteHeures;
    String FUniteMinutes;
    String FSeparateurMilliers;
    // The characters a unit may be made of: both cases of every unit.
    String FMasqueUnites;
    // Both cases of the thousands separator.
    String FMasqueSeparateurMilliers;
};

class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TFormateurDureeEnHeuresEtMinutes {
    TLX_CLASS(TFormateurDureeEnHeuresEtMinutesEtSecondes, TFormateurDureeEnHeuresEtMinutes)
public:
    TFormateurDureeEnHeuresEtMinutesEtSecondes(const String& AUniteHeures, const String& AUniteMinutes,
                                               const String& AUniteSecondes, const String& ASeparateurMilliers);

    String DureeEnChaine(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;

protected:
    String FUniteSecondes;
};

class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
    TLX_CLASS(TFormateurDureeEnNombreDecimalDHeures, TCustomFormateurDuree)
public:
    String DureeEnChaine(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
};

class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
    TLX_CLASS(TFormateurDureeEnHeuresEtCentiemes, TFormateurDureeEnNombreDecimalDHeures)
public:
    String DureeEnChaine(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
};

// Hundredths without trailing zeros: 90 minutes give "1,5", two hours "2", three minutes
// "0,05".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
    TLX_CLASS(TFormateurDureeEnHeuresEtCentiemesMinimise, TFormateurDureeEnHeuresEtCentiemes)
public:
    String DureeEnChaine(TypeDuree ADuree) override;
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
    TLX_CLASS(TFormateurDureePourDebogage, TCustomFormateurDuree)
public:
    String DureeEnChaine(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
};
