#pragma once
// Which marking periods a level uses. Two explicit links are recognised: the mock brevet of
// the third form and the mock baccalaureate of the final year, at most one of each.

#include "tables/pattern/TablePattern.h"
#include "tables/references/TableBrv_Niveau.h"

class TXiPeriodeNotation;
enum TypeOrigineCreationPeriodeNotation : uint8_t;

enum TypeOrigineCreationRelationNiveauperiodeNotation : uint8_t {
    OCRNPN_Utilisateur,
    OCRNPN_Expl_3iemeBrevetBlanc,
    OCRNPN_Expl_TerminaleBacBlanc
};
TLX_ENUM(TypeOrigineCreationRelationNiveauperiodeNotation, OCRNPN_Utilisateur, OCRNPN_Expl_3iemeBrevetBlanc,
         OCRNPN_Expl_TerminaleBacBlanc)

struct TypeRelationNiveauPeriodeNotation {
    uint32_t Ident;
    TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation;
    uint32_t NumeroNiveau;
    uint32_t NumeroPeriodeNotation;
};
TLX_RECORD(TypeRelationNiveauPeriodeNotation, Ident, OrigineCreation, NumeroNiveau, NumeroPeriodeNotation)

class TXiRelationNiveauPeriodeNotation_Base : public TXiClientServeur<TypeRelationNiveauPeriodeNotation> {
    TLX_CLASS(TXiRelationNiveauPeriodeNotation_Base, TXiClientServeur<TypeRelationNiveauPeriodeNotation>)
public:
    TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux, TXiPeriodeNotation* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationNiveauPeriodeNotation>* IndexPeriodeNiveau; // unique
    TIndexComparaison<TypeRelationNiveauPeriodeNotation>* IndexNiveauPeriode;
    TIndexComparaison<TypeRelationNiveauPeriodeNotation>* IndexOrigine; // the explicit links, unique

protected:
    TXiNiveau* FNiveaux;
    TXiPeriodeNotation* FPeriodes;
};

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
    TLX_CLASS(TXiRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation_Base)
public:
    using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationNiveauPeriodeNotation(FNiveaux, FPeriodes);
    }
    TypeModeIndexation FiltreIndex(const TypeRelationNiveauPeriodeNotation& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Every existing link.
    bool EstModifiable(uint32_t ANumero) override { return EstLienExistant(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstLienExistant(ANumero); }
    bool EstLienExistant(uint32_t ANumero) const;

    uint32_t NumeroDeRelation(uint32_t APeriode, uint32_t ANiveau);
    std::vector<uint32_t> RelationsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauPeriode, &TypeRelationNiveauPeriodeNotation::NumeroNiveau, ANiveau);
    }
    std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriodeNiveau, &TypeRelationNiveauPeriodeNotation::NumeroPeriodeNotation,
                               APeriode);
    }
    // The explicit origin of a link between a level and a period of those origins.
    static TypeOrigineCreationRelationNiveauperiodeNotation
    OrigineCreationRelation(TypeOrigineCreationNiveau AOrigineNiveau,
                            TypeOrigineCreationPeriodeNotation AOriginePeriode);
};
