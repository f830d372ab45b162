#pragma once
// The stored logins ("AUTHENTIFIANT").
//
//   TypeNetAuthentifiant (current, the row itself): Ident u32 | GenreAuthentifiant,
//     GenreConnexion enum (1 byte) | Login, MotDePasse enciphered (bytes, mode u32) |
//     MD5MotDePasse 16 bytes | MasquerMDP bool | GenreModifMDP enum (1 byte) | DateModifMDP date
//   TypeNetAuthentifiantAvant22: the login and password in their older enciphered blocks
//     (17 and 7 words), without digest
//
// Logins and passwords cross the file enciphered as the table holds them: nothing is
// deciphered or enciphered while the current layout is read or written, and none of it is
// traced. The older blocks are rebuilt by the enciphered types' own conversions.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"

using TypeNetAuthentifiant = TypeAuthentifiant;

struct TypeNetAuthentifiantAvant22 {
    uint32_t Ident;
    TypeGenreAuthentifiant GenreAuthentifiant;
    TypeGenreConnexion GenreConnexion;
    TypeLoginChiffreV1 Login;
    TypeMotDePasseChiffreV1 MotDePasse;
    bool MasquerMDP;
    TypeModificationMotDePasse GenreModifMDP;
    TDateTime DateModifMDP;
};
TLX_RECORD(TypeNetAuthentifiantAvant22, Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP,
           GenreModifMDP, DateModifMDP)

using TNetAuthentifiant_Base = TNetXiBrvType<TypeAuthentifiant, TypeNetAuthentifiant>;
using TNetAuthentifiantAvant22_Base = TNetXiBrvTypeAncien<TypeAuthentifiant, TypeNetAuthentifiantAvant22>;

class TNetAuthentifiant : public TNetAuthentifiant_Base {
    TLX_CLASS(TNetAuthentifiant, TNetAuthentifiant_Base)
public:
    using TNetAuthentifiant_Base::TNetAuthentifiant_Base;
    void StockeVersArticle(const TypeNetAuthentifiant& AStocke, TypeAuthentifiant& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAuthentifiant& AArticle, TypeNetAuthentifiant& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The older blocks give the current enciphered values (mode 1); in a base of the marks
// product both then ignore case and accents (mode 3). The digest is all zeros.
class TNetAuthentifiantAvant22 : public TNetAuthentifiantAvant22_Base {
    TLX_CLASS(TNetAuthentifiantAvant22, TNetAuthentifiantAvant22_Base)
public:
    using TNetAuthentifiantAvant22_Base::TNetAuthentifiantAvant22_Base;
    void StockeVersArticle(const TypeNetAuthentifiantAvant22& AStocke, TypeAuthentifiant& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAuthentifiant {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
