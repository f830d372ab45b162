#pragma once
// The statuses of teachers, one per label; "Définitif" and "Provisoire" are predefined and are
// then neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationStatutProfesseur : uint8_t {
    OCST_Utilisateur,
    OCST_Pre_Provisoire,
    OCST_Pre_Definitif
};
TLX_ENUM(TypeOrigineCreationStatutProfesseur, OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif)

enum TypeStatutProfesseur : uint8_t { STP_Definitif, STP_Provisoire, STP_Aucun };
TLX_ENUM(TypeStatutProfesseur, STP_Definitif, STP_Provisoire, STP_Aucun)

struct TypeStatut {
    uint32_t Ident;
    TypeOrigineCreationStatutProfesseur OrigineCreation;
    String Libelle;
    TypeStatutProfesseur Statut;
};
TLX_RECORD(TypeStatut, Ident, OrigineCreation, Libelle, Statut)

class TXiStatut_Base : public TXiClientServeur<TypeStatut> {
    TLX_CLASS(TXiStatut_Base, TXiClientServeur<TypeStatut>)
public:
    TXiStatut_Base();

    TIndexComparaison<TypeStatut>* IndexLibelle; // unique
    TIndexComparaison<TypeStatut>* IndexOrigine; // the predefined statuses alone
    TIndexComparaison<TypeStatut>* IndexOrigineLibelle;
    TIndexComparaison<TypeStatut>* IndexOrigineStatut;
};

class TXiStatut : public TXiStatut_Base {
    TLX_CLASS(TXiStatut, TXiStatut_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeStatut& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Made by a user, "définitif".
    void RemplirArticleDefaut(TypeStatut& ARecord) override;
    // An existing predefined status is neither modified nor deleted.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

    // 0 for OCST_Utilisateur (no search) or when none.
    uint32_t ChercherStatutPredefini(TypeOrigineCreationStatutProfesseur AOrigine);
    uint32_t NumeroStatutDefinitif() { return ChercherStatutPredefini(OCST_Pre_Definitif); }
    // Finds or makes "Définitif" and "Provisoire": by origin, else by label (then given the
    // origin), else created.
    void TrouverOuCreerPredefinis(bool ARechercheSeule);
};
