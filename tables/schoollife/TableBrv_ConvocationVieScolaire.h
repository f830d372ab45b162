#pragma once
// The school-life summonses of pupils: the pupil (required), the object of the summons, who
// summons (a person by kind), when, a comment and whether it is settled.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiObjetDossier;
class TXiPersonnel;

struct TypeConvocationVieScolaire {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroObjetDossier; // 0 for none
    TypeGenreIndividu GenreIndividu;
    uint32_t NumeroIndividu; // 0 for none
    TDateTime DTConvocation;
    String Commentaire;
    bool EstReglee;
};
TLX_RECORD(TypeConvocationVieScolaire, Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
           DTConvocation, Commentaire, EstReglee)

class TXiConvocationVieScolaire_Base : public TXiClientServeur<TypeConvocationVieScolaire> {
    TLX_CLASS(TXiConvocationVieScolaire_Base, TXiClientServeur<TypeConvocationVieScolaire>)
public:
    TXiConvocationVieScolaire_Base(TXiEleve* AEleves, TXiObjetDossier* AObjets, TXiPersonnel* APersonnels);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeConvocationVieScolaire>* IndexDateEleve;
    TIndexComparaison<TypeConvocationVieScolaire>* IndexEleve;
    TIndexComparaison<TypeConvocationVieScolaire>* IndexObjetDossier;
    TIndexComparaison<TypeConvocationVieScolaire>* IndexIndividu;

protected:
    TXiEleve* FEleves;
    TXiObjetDossier* FObjets;
    TXiPersonnel* FPersonnels;
};

class TXiConvocationVieScolaire : public TXiConvocationVieScolaire_Base {
    TLX_CLASS(TXiConvocationVieScolaire, TXiConvocationVieScolaire_Base)
public:
    using TXiConvocationVieScolaire_Base::TXiConvocationVieScolaire_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiConvocationVieScolaire(FEleves, FObjets, FPersonnels);
    }

    std::vector<uint32_t> ConvocationsDEleve(uint32_t ANumero) {
        return NumerosParChamp(IndexEleve, &TypeConvocationVieScolaire::NumeroEleve, ANumero);
    }
    std::vector<uint32_t> ConvocationsDObjet(uint32_t ANumero) {
        return NumerosParChamp(IndexObjetDossier, &TypeConvocationVieScolaire::NumeroObjetDossier, ANumero);
    }
    // Issued by that staff member (not by a teacher of the same number).
    std::vector<uint32_t> ConvocationsDePersonnel(uint32_t ANumeroPersonnel);
};
