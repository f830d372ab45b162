#pragma once
// The links of pupils to their guardians: the family relationship, what the guardian receives,
// the legal rank (0 not a legal guardian, 1 or 2) and the access to the parents' web space. A
// pupil has at most one relation of rank 1 and one of rank 2; exchanging them needs an
// intermediate rank.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiLienParente;
class TXiResponsable;

struct TypeRelationEleveResponsable {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroResponsable;
    uint32_t NumeroLienParente; // 0 for none
    bool DestinataireBulletin;
    bool DestinataireInfosEleve;
    bool DestinataireInfosProfesseur;
    bool DestinataireInfosRencontre;
    uint32_t ResponsableLegal; // 0, 1 or 2
    bool AccesEspaceParents;
};
TLX_RECORD(TypeRelationEleveResponsable, Ident, NumeroEleve, NumeroResponsable, NumeroLienParente, DestinataireBulletin,
           DestinataireInfosEleve, DestinataireInfosProfesseur, DestinataireInfosRencontre, ResponsableLegal,
           AccesEspaceParents)

class TXiRelationEleveResponsable_Base : public TXiClientServeur<TypeRelationEleveResponsable> {
    TLX_CLASS(TXiRelationEleveResponsable_Base, TXiClientServeur<TypeRelationEleveResponsable>)
public:
    TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiens, TXiResponsable* AResponsables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveResponsable>* IndexEleveResponsable; // unique
    TIndexComparaison<TypeRelationEleveResponsable>* IndexResponsableEleve;
    TIndexComparaison<TypeRelationEleveResponsable>* IndexEleveRang;        // a non-zero rank once per pupil
    TIndexComparaison<TypeRelationEleveResponsable>* IndexLienParente;

protected:
    TXiEleve* FEleves;
    TXiLienParente* FLiens;
    TXiResponsable* FResponsables;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
    TLX_CLASS(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
public:
    using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveResponsable(FEleves, FLiens, FResponsables);
    }
    TypeModeIndexation FiltreIndex(const TypeRelationEleveResponsable& ARecord) override {
        return ARecord.ResponsableLegal != 0 ? modeUnique : modeNonUnique;
    }

    // 0 when none.
    uint32_t ChercherRelation(uint32_t AEleve, uint32_t AResponsable);
    bool ExisteRelation(uint32_t AEleve, uint32_t AResponsable) { return ChercherRelation(AEleve, AResponsable) != 0; }
    // 0 for rank 0 (without searching) or when none.
    uint32_t ChercherRelationDeRangLegal(uint32_t AEleve, uint32_t ARang);
    // A new tie of the pupil to the guardian at that legal rank: ranks 1 and 2 reach the parents'
    // space, rank 1 receives the report cards and the pupil's news; the rest by default.
    void RemplirRelationDeRang(TypeRelationEleveResponsable& ARelation, uint32_t AEleve, uint32_t AResponsable,
                               uint32_t ARang);
    uint32_t ResponsableLegal(uint32_t AEleve, uint32_t ARang);
    uint32_t ResponsableLegal1(uint32_t AEleve) { return ResponsableLegal(AEleve, 1); }
    uint32_t ResponsableLegal2(uint32_t AEleve) { return ResponsableLegal(AEleve, 2); }
    // By rank, 0 first.
    std::vector<uint32_t> NumerosRelationsDeLEleve(uint32_t AEleve);
    // In ascending pupil number.
    std::vector<uint32_t> NumerosRelationsDuResponsable(uint32_t AResponsable) {
        return NumerosParChamp(IndexResponsableEleve, &TypeRelationEleveResponsable::NumeroResponsable, AResponsable);
    }
    std::vector<uint32_t> NumerosRelationsDuLienParente(uint32_t ALien) {
        return NumerosParChamp(IndexLienParente, &TypeRelationEleveResponsable::NumeroLienParente, ALien);
    }
    // In ascending guardian number.
    std::vector<uint32_t> NumerosResponsablesDeLEleve(uint32_t AEleve);
    // By rank: selection 0, 1 or 2 that rank, 3 ranks 1 and 2.
    std::vector<uint32_t> NumerosResponsablesLegauxDeLEleve(uint32_t AEleve, uint32_t ASelection);
    std::vector<uint32_t> NumerosResponsablesDeRang(uint32_t AEleve, uint32_t ARang);
    bool AvecDeuxResponsablesLegaux(uint32_t AEleve) { return NumerosResponsablesLegauxDeLEleve(AEleve, 3).size() == 2; }
    // In ascending pupil number.
    std::vector<uint32_t> NumerosElevesDuResponsable(uint32_t AResponsable);
    uint32_t NombreElevesDuResponsable(uint32_t AResponsable) {
        return uint32_t(NumerosElevesDuResponsable(AResponsable).size());
    }
    std::vector<uint32_t> NumerosElevesDontResponsableLegal(uint32_t AResponsable);
    // True unless a guardian receiving the pupil's information may get text messages on a
    // mobile number.
    bool AucunResponsableJoignableParSMS(uint32_t AEleve);
};
