#pragma once
// The functions of teachers, one per label. Six are predefined; the ones registered as such
// (AjouterFonctionPredefinie) are neither modified nor deleted: the protection follows the
// registered set, which follows the base's transactions, not the origin.

#include "tables/pattern/TablePattern.h"

class TEnsembleNumerosArticles;

enum TypeOrigineCreationFonctionProf : uint8_t {
    OCFP_Utilisateur,
    OCFP_Pre_Enseignement,
    OCFP_Pre_Direction,
    OCFP_Pre_Surveillant,
    OCFP_Pre_Education,
    OCFP_Pre_Documentation,
    OCFP_Pre_AssistEtr
};
TLX_ENUM(TypeOrigineCreationFonctionProf, OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction,
         OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

struct TypeFonctionProf {
    uint32_t Ident;
    TypeOrigineCreationFonctionProf OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeFonctionProf, Ident, OrigineCreation, Libelle)

class TXiFonctionProf_Base : public TXiClientServeur<TypeFonctionProf> {
    TLX_CLASS(TXiFonctionProf_Base, TXiClientServeur<TypeFonctionProf>)
public:
    TXiFonctionProf_Base();

    TIndexComparaison<TypeFonctionProf>* IndexLibelle; // unique
    TIndexComparaison<TypeFonctionProf>* IndexOrigine; // the predefined functions alone
};

class TXiFonctionProf : public TXiFonctionProf_Base {
    TLX_CLASS(TXiFonctionProf, TXiFonctionProf_Base)
public:
    TXiFonctionProf();

    TypeModeIndexation FiltreIndex(const TypeFonctionProf& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !EstFonctionPredefinie(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstFonctionPredefinie(ANumero); }

    void AjouterFonctionPredefinie(uint32_t ANumero);
    bool EstFonctionPredefinie(uint32_t ANumero) const;
    // Ignoring case; 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // Finds or makes each predefined function and registers it: by origin, else by label (a
    // user's row of that label takes the origin rather than the creation being refused),
    // else created.
    void TrouverOuCreerPredefinies(bool ARechercheSeule);

private:
    TEnsembleNumerosArticles* FPredefinies; // the table's hook owns it
};
