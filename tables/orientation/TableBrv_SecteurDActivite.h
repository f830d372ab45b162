#pragma once
// The sectors of activity that group the specialities. Five are predefined, each held by one
// sector at most, but nothing protects them: users may rename or delete them like their own.
// Labels are unique.

#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationSecteurDActivite : uint8_t {
    OCSDA_Utilisateur,
    OCSDA_Expl_EnsAgricole,
    OCSDA_Expl_EnsGeneral,
    OCSDA_Expl_EnsTechHotelier,
    OCSDA_Expl_EnsTechIndustriel,
    OCSDA_Expl_EnsTechTertiaire
};
TLX_ENUM(TypeOrigineCreationSecteurDActivite, OCSDA_Utilisateur, OCSDA_Expl_EnsAgricole,
         OCSDA_Expl_EnsGeneral, OCSDA_Expl_EnsTechHotelier, OCSDA_Expl_EnsTechIndustriel,
         OCSDA_Expl_EnsTechTertiaire)

struct TypeSecteurDActivite {
    uint32_t Ident;
    TypeOrigineCreationSecteurDActivite OrigineCreation;
    String Libelle; // unique
    uint32_t Ordre; // rank in lists
};
TLX_RECORD(TypeSecteurDActivite, Ident, OrigineCreation, Libelle, Ordre)

class TXiSecteurDActivite_Base : public TXiClientServeur<TypeSecteurDActivite> {
    TLX_CLASS(TXiSecteurDActivite_Base, TXiClientServeur<TypeSecteurDActivite>)
public:
    TXiSecteurDActivite_Base();

    TIndexComparaison<TypeSecteurDActivite>* IndexLibelle; // unique
    TIndexComparaison<TypeSecteurDActivite>* IndexOrdre;   // by order, then label
    TIndexComparaison<TypeSecteurDActivite>* IndexOrigine; // the predefined sectors, unique
};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
    TLX_CLASS(TXiSecteurDActivite, TXiSecteurDActivite_Base)
public:
    using TXiSecteurDActivite_Base::TXiSecteurDActivite_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSecteurDActivite; }
    TypeModeIndexation FiltreIndex(const TypeSecteurDActivite& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }

    // 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // The predefined sector of the origin; 0 for OCSDA_Utilisateur or none.
    uint32_t SecteurDOrigine(TypeOrigineCreationSecteurDActivite AOrigine);
    // The five predefined sectors: by origin, else by label (which then takes the origin),
    // else (unless only looking) created, ranked by origin. Their numbers in the order of the
    // origins (0 when none).
    std::vector<uint32_t> TrouverOuCreerSecteursPredefinis(bool ARechercheSeule);

    // The label of a predefined sector as a new base writes it; empty for OCSDA_Utilisateur.
    static String LibelleSecteurPredefini(TypeOrigineCreationSecteurDActivite AOrigine);
    // The predefined origin of a label, trimmed and compared ignoring case (not accents) in
    // the user's locale; OCSDA_Utilisateur when none. For sectors read from layouts that had
    // no origin.
    static TypeOrigineCreationSecteurDActivite OrigineDeLibelleSecteurDActivite(const String& ALibelle);
};
