#pragma once
// The subject groups: groupings of subjects, thirty of them predefined after the subject
// groups of the national brevet exam (those are fixed), the others made by users. A group may
// be tied to a competence pillar.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_OrigineCreationMetaMatiere.h"

#include <vector>

class TXiPilierDeCompetence;

struct TypeMetaMatiere {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    String Libelle; // unique
    String LibelleLong;
    TColor CouleurMeta;
    uint32_t Ordre; // rank in lists; OrdreNonPlace for a group not yet placed
    bool EstAffichee;
    uint32_t NumeroPilierDeCompetence; // 0 for none
};
TLX_RECORD(TypeMetaMatiere, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, Ordre, EstAffichee,
           NumeroPilierDeCompetence)

class TXiMetaMatiere_Base : public TXiClientServeur<TypeMetaMatiere> {
    TLX_CLASS(TXiMetaMatiere_Base, TXiClientServeur<TypeMetaMatiere>)
public:
    explicit TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers);

    void DeclarerReferencements() override;
    TXiPilierDeCompetence* Piliers() const { return FPiliers; }

    // The group of that label (ignoring case); 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // With AApproche, the label ignoring case, accents and surrounding blanks (the first
    // candidate of the label index alone); else ChercherParLibelle.
    uint32_t ChercherParLibelleSansCasseNiAccents(const String& ALibelle, bool AApproche);
    // The predefined group of that origin; 0 for the user's origin, an unknown one or a
    // missing group.
    uint32_t ChercherParOrigine(uint32_t AOrigine);
    std::vector<uint32_t> NumerosMetaMatieresDuPilier(uint32_t APilier);
    // The group is not 0 and is the group labelled "LV1" ("LV2", "LV3"), ignoring case.
    bool EstLV1(uint32_t AMetaMatiere);
    bool EstLV2(uint32_t AMetaMatiere);
    bool EstLV3(uint32_t AMetaMatiere);
    bool EstLangueVivante(uint32_t AMetaMatiere);
    bool EstHistoireDesArts(uint32_t AMetaMatiere) const;

    TIndexComparaison<TypeMetaMatiere>* IndexLibelle; // unique
    TIndexComparaison<TypeMetaMatiere>* IndexOrdreLibelle;
    TIndexComparaison<TypeMetaMatiere>* IndexOrigine; // the predefined groups alone, unique
    TIndexComparaison<TypeMetaMatiere>* IndexPilier;

protected:
    bool EstGroupeDeLibelle(uint32_t AMetaMatiere, const char16_t* ALibelle);
    // The group exists and was made by a user.
    bool EstGroupeUtilisateur(uint32_t AMetaMatiere) const;

    TXiPilierDeCompetence* FPiliers;
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
    TLX_CLASS(TXiMetaMatiere, TXiMetaMatiere_Base)
public:
    static constexpr uint32_t OrdreNonPlace = 4294967295u;
    static constexpr TColor CouleurParDefaut = 65535; // yellow

    using TXiMetaMatiere_Base::TXiMetaMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMetaMatiere(FPiliers); }
    TypeModeIndexation FiltreIndex(const TypeMetaMatiere& ARecord) override {
        return EstOrigineMetaMatierePredefinie(ARecord.OrigineCreation) ? modeUnique : modeNonIndexe;
    }
    void RemplirArticleDefaut(TypeMetaMatiere& ARecord) override;
    // The predefined groups are fixed.
    bool EstModifiable(uint32_t ANumero) override { return EstGroupeUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstGroupeUtilisateur(ANumero); }
};
