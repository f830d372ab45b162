#pragma once
// The kinds of internship, labels unique. Three are predefined ("Domaine professionnel",
// "Ouvrier", "En entreprise"): the initial articles find or make them, protect them and make
// "En entreprise" the kind of a new session. The protections and the default kind are not
// stored: emptying the table forgets them.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationTypeDeStage : uint8_t {
    OCTDS_Utilisateur,
    OCTDS_Pre_DomaineProfessionnel,
    OCTDS_Pre_Ouvrier,
    OCTDS_Pre_EnEntreprise
};
TLX_ENUM(TypeOrigineCreationTypeDeStage, OCTDS_Utilisateur, OCTDS_Pre_DomaineProfessionnel, OCTDS_Pre_Ouvrier,
         OCTDS_Pre_EnEntreprise)

struct TypeTypeDeStage {
    uint32_t Ident;
    TypeOrigineCreationTypeDeStage OrigineCreation;
    String Libelle; // unique
};
TLX_RECORD(TypeTypeDeStage, Ident, OrigineCreation, Libelle)

class TXiTypeDeStage_Base : public TXiClientServeur<TypeTypeDeStage> {
    TLX_CLASS(TXiTypeDeStage_Base, TXiClientServeur<TypeTypeDeStage>)
public:
    TXiTypeDeStage_Base();

    TIndexComparaison<TypeTypeDeStage>* IndexLibelle; // unique
    TIndexComparaison<TypeTypeDeStage>* IndexOrigine; // the predefined kinds, unique
};

class TXiTypeDeStage : public TXiTypeDeStage_Base {
    TLX_CLASS(TXiTypeDeStage, TXiTypeDeStage_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiTypeDeStage; }
    TypeModeIndexation FiltreIndex(const TypeTypeDeStage& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    // Also forgets the protections and the default kind.
    void Vider() override;

    // True when the number was not protected yet.
    bool ProtegerTypeDeStage(uint32_t ANumero);
    const TypeEnsembleCardinal& TypesProteges() const { return FProteges; }
    // The kind of a new session; 0 when none is set.
    uint32_t NumeroTypeDeStageParDefaut() const { return FNumeroParDefaut; }
    void SetNumeroTypeDeStageParDefaut(uint32_t ANumero) { FNumeroParDefaut = ANumero; }

    // The three predefined kinds: by origin, else by label (which then takes the origin), else
    // created; each found or made is protected and "En entreprise" becomes the default kind (0
    // when it is missing). Only looking (ARechercheSeule), nothing is created or changed, but the
    // kinds found are protected and the default kind set all the same. A kind that cannot be
    // made or changed is left as it is. Their numbers in the order of the origins (0 when none).
    std::vector<uint32_t> TrouverOuCreerTypesPredefinis(bool ARechercheSeule);

    // The label of a predefined kind as a new base writes it.
    static String LibelleTypeDeStagePredefini(TypeOrigineCreationTypeDeStage AOrigine);
    // The predefined origin of a label, trimmed and compared ignoring case in the user's
    // locale; OCTDS_Utilisateur when none. For kinds read from layouts that had none.
    static TypeOrigineCreationTypeDeStage OrigineDeLibelleTypeDeStage(const String& ALibelle);

private:
    TypeEnsembleCardinal FProteges;
    uint32_t FNumeroParDefaut = 0;
};
