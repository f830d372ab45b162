#pragma once
// The boarding regimes of pupils, one per long label: the meals each includes and whether it
// is a boarding one. Three ordinary rows are made with a new base when missing
// ("DEMI-PENSIONNAIRE", "EXTERNE", "INTERNE").

#include "data/settings/ParametresBrv_Configuration.h"
#include "tables/pattern/TablePattern.h"

using TypeRepasEleve = TSet<TypeGenreRepasEleve>;

struct TypeRegimeEleve {
    uint32_t Ident;
    String LibelleCourt;
    String LibelleLong;
    TypeRepasEleve GenreRegime;
    bool Internat;
    String CodeSconet;
};
TLX_RECORD(TypeRegimeEleve, Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet)

class TXiRegimeEleve_Base : public TXiClientServeur<TypeRegimeEleve> {
    TLX_CLASS(TXiRegimeEleve_Base, TXiClientServeur<TypeRegimeEleve>)
public:
    TXiRegimeEleve_Base();

    TIndexComparaison<TypeRegimeEleve>* IndexLibelleLong; // unique
    TIndexComparaison<TypeRegimeEleve>* IndexCodeSconet;
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
    TLX_CLASS(TXiRegimeEleve, TXiRegimeEleve_Base)
public:
    // Ignoring case (accents count); 0 when none.
    uint32_t ChercherParLibelleLong(const String& ALibelle);
    uint32_t RegimeSansLibelle() { return ChercherParLibelleLong(String()); }
    // With ATolerant, also ignoring accents and surrounding blanks, the first candidate of the
    // label index alone.
    uint32_t ChercherParLibelleLongSansCasse(const String& ALibelle, bool ATolerant);
    // The regime exists and includes that meal.
    bool RegimeAvecRepas(uint32_t ANumero, TypeGenreRepasEleve ARepas) const;
    // Makes each of the three initial regimes that no regime's long label names yet.
    void CreerRegimesInitiaux(bool ARechercheSeule);
};
