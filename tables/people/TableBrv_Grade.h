#pragma once
// The grades of teachers, one per label; "PEGC", "AGREGE" and "AE" are predefined and are then
// neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationGrade : uint8_t { OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE };
TLX_ENUM(TypeOrigineCreationGrade, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)

struct TypeGrade {
    uint32_t Ident;
    TypeOrigineCreationGrade OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeGrade, Ident, OrigineCreation, Libelle)

class TXiGrade_Base : public TXiClientServeur<TypeGrade> {
    TLX_CLASS(TXiGrade_Base, TXiClientServeur<TypeGrade>)
public:
    TXiGrade_Base();

    TIndexComparaison<TypeGrade>* IndexLibelle; // unique
    TIndexComparaison<TypeGrade>* IndexOrigine; // the predefined grades alone
};

class TXiGrade : public TXiGrade_Base {
    TLX_CLASS(TXiGrade, TXiGrade_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeGrade& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !EstGradePredefini(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstGradePredefini(ANumero); }

    // The grade exists and is predefined.
    bool EstGradePredefini(uint32_t ANumero) const;
    // Ignoring case; 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // Finds or makes the three predefined grades: by origin, else by label (then given the
    // origin), else created.
    void TrouverOuCreerPredefinis(bool ARechercheSeule);
};
