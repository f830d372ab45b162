#pragma once
// The graded assignments of the teaching services: dated, with a coefficient and a scale; each
// new assignment gets a fresh global identifier. Marks and coefficients are fixed-point Words
// (256 = 1.00); the special mark codes -7 to -1 are held as 65529 to 65535.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "tables/pattern/TablePattern.h"

class TXiService;

// The mark that nothing could be averaged (-2).
inline constexpr uint16_t NoteNonCalculable = 65534;

struct TypeDevoir {
    uint32_t Ident;
    TGUID IdentifiantGUID; // unique
    uint32_t NumeroService;
    TDateTime DateDevoir;
    uint16_t Coefficient;
    String NatureDevoir;
    uint16_t Moyenne;
    uint16_t EcartSup;
    uint16_t EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    bool EstExtraitListe;
    bool EstExtraitPeriode;
    String Commentaire;
    uint16_t Bareme;
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation; // unique within the service
    TDateTime DatePublication;
};
TLX_RECORD(TypeDevoir, Ident, IdentifiantGUID, NumeroService, DateDevoir, Coefficient, NatureDevoir, Moyenne,
           EcartSup, EcartInf, Verrouille, Facultatif, Bonus, EstExtraitListe, EstExtraitPeriode, Commentaire,
           Bareme, RamenerSur20, ModificationClient, DateCreation, DatePublication)

class TXiDevoir_Base : public TXiClientServeur<TypeDevoir> {
    TLX_CLASS(TXiDevoir_Base, TXiClientServeur<TypeDevoir>)
public:
    explicit TXiDevoir_Base(TXiService* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDevoir>* IndexServiceDate;
    TIndexComparaison<TypeDevoir>* IndexDate;
    TIndexComparaison<TypeDevoir>* IndexExtraits;
    TIndexComparaison<TypeDevoir>* IndexCreationService;
    TIndexComparaison<TypeDevoir>* IndexGUID; // unique

protected:
    TXiService* FServices;
};

class TXiDevoir : public TXiDevoir_Base {
    TLX_CLASS(TXiDevoir, TXiDevoir_Base)
public:
    using TXiDevoir_Base::TXiDevoir_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDevoir(FServices); }
    // A fresh identifier, the average that could not be computed, taken out of lists and
    // periods.
    void RemplirArticleDefaut(TypeDevoir& ARecord) override;

    // In date order.
    std::vector<uint32_t> DevoirsDuService(uint32_t AService) {
        return NumerosParChamp(IndexServiceDate, &TypeDevoir::NumeroService, AService);
    }
    int32_t NombreDevoirsDuService(uint32_t AService);
    uint32_t ChercherParDateCreation(uint32_t AService, TDateTime ADateCreation);
    // 0 for a missing assignment.
    TDateTime DateDuDevoir(uint32_t ANumero) const;
    // While another assignment of the record's service has its creation date, the record takes
    // the current time, looking again once the clock has moved.
    void RendreDateCreationUnique(TypeDevoir& ARecord, uint32_t ANumeroPropre);
};
