#pragma once
// Logins, merged before the people who hold them. A login whose text is free in the destination
// for its two kinds comes as it is; a taken one is given a new login computed in the destination
// from its owner's names, the password and its digest staying the source's. Logins, passwords
// and digests are carried enciphered, byte for byte, and never appear in an error.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_Authentifiant.h"

class TRequetesAuthentifiant;

class TFusionAuthentifiant : public TFusionTable<TypeAuthentifiant, TXiAuthentifiant> {
public:
    explicit TFusionAuthentifiant(TypeModesFusion AModes) : TFusionTable(AModes) {}

    // A taken login without owner in the source (an internship tutor's, or one nobody holds)
    // is left out without error; an owner that cannot be read gives "Echec création".
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAuthentifiant& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    struct TProprietaire {
        TRequetesAuthentifiant* RequetesSrc = nullptr;
        TRequetesAuthentifiant* RequetesDest = nullptr;
        uint32_t Numero = 0;
    };
    // The source person holding the login, with the queries of its kind in both bases;
    // Numero 0 when none.
    TProprietaire Proprietaire(uint32_t ANumeroSrc, const TypeAuthentifiant& AArticle) const;
};
