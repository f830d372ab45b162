#pragma once
// The media of the exchanges with families, each in one direction (sent by the school or
// received by it). One predefined medium of each kind exists in each direction; predefined
// media may be neither edited nor deleted.

#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationMedia : uint8_t {
    OCM_Utilisateur,
    OCM_Pre_Telephone,
    OCM_Pre_Lettre,
    OCM_Pre_Fax,
    OCM_Pre_Mail,
    OCM_Pre_Entretien,
    OCM_Pre_SMS
};
TLX_ENUM(TypeOrigineCreationMedia, OCM_Utilisateur, OCM_Pre_Telephone, OCM_Pre_Lettre, OCM_Pre_Fax, OCM_Pre_Mail,
         OCM_Pre_Entretien, OCM_Pre_SMS)

struct TypeMedia {
    uint32_t Ident;
    TypeOrigineCreationMedia OrigineCreation;
    uint32_t Ordre; // place in the display order
    String Code;
    String Libelle;
    bool Envoi; // the school sends by it (else receives)
};
TLX_RECORD(TypeMedia, Ident, OrigineCreation, Ordre, Code, Libelle, Envoi)

class TXiMedia_Base : public TXiClientServeur<TypeMedia> {
    TLX_CLASS(TXiMedia_Base, TXiClientServeur<TypeMedia>)
public:
    TXiMedia_Base();

    TIndexComparaison<TypeMedia>* IndexLibelleEnvoi; // unique
    TIndexComparaison<TypeMedia>* IndexOrdreLibelle;
    TIndexComparaison<TypeMedia>* IndexEnvoiOrdreLibelle;
    TIndexComparaison<TypeMedia>* IndexOrigineEnvoi; // the predefined media alone, unique
};

class TXiMedia : public TXiMedia_Base {
    TLX_CLASS(TXiMedia, TXiMedia_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeMedia& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing medium made by a user.
    bool EstModifiable(uint32_t ANumero) override { return EstMediaUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstMediaUtilisateur(ANumero); }

    // The predefined origin whose label it is, ignoring case ("Téléphone", "Courrier", "Fax",
    // "E-Mail", "Entretien", "SMS"), else OCM_Utilisateur: how older stored media are recognised.
    static TypeOrigineCreationMedia OrigineDuLibelle(const String& ALibelle);

    // The medium of that label and direction; 0 when none.
    uint32_t MediaDeLibelle(const String& ALibelle, bool AEnvoi);
    // The predefined medium of that kind and direction; 0 when none.
    uint32_t MediaPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi);
    // Each predefined medium in its order, in both directions, sent first: by origin, else by
    // label and direction (then given the origin), else (unless only looking) created; one that
    // cannot be made is left out. Their numbers in that order (0 when none).
    std::vector<uint32_t> TrouverOuCreerMediasPredefinis(bool ARechercheSeule);

private:
    bool EstMediaUtilisateur(uint32_t ANumero) const;
};
