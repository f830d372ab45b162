#pragma once
// The stored copies of the user base's groups ("COPIEGROUPEUTILISATEUR") and users
// ("COPIEUTILISATEUR"), from 20 for every product:
//
//   COPIEGROUPEUTILISATEUR  Ident | Nom string | IdentOriginal u32
//   COPIEUTILISATEUR        current: Ident | Nom, Prenom string | IdentOriginal |
//                           IdentCopieGroupe u32 (optional); Avant22_0_0: no first name
//
// IdentOriginal is the ident of the group or user in the server's user base, which lives in a
// folder above: that folder installs how it is reached (InstallerOriginauxCopiesBrv). A copy
// read from the file keeps its original only while the original bears the same name (groups) or
// surname and first name (users; for copies of the layout before 22, which kept no first name,
// the surname only); a modification command keeps it without comparing. Without a user base the
// copies have no original.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"

// How the copies reach the user base's groups and users (each nil when there is none).
struct TypeOriginauxCopiesBrv {
    TXiClientServeur_* (*Groupes)();
    TXiClientServeur_* (*Utilisateurs)();
    // The name of the group, the surname and first name of the user, of that article number.
    String (*NomGroupe)(uint32_t ANumero);
    void (*NomPrenomUtilisateur)(uint32_t ANumero, String& ANom, String& APrenom);
};
// Installed by the user base's folder at its static initialisation; nil removes it.
void InstallerOriginauxCopiesBrv(const TypeOriginauxCopiesBrv* AOriginaux);

struct TypeNetCopieGroupeUtilisateur {
    uint32_t Ident;
    String Nom;
    uint32_t IdentOriginal;
};
TLX_RECORD(TypeNetCopieGroupeUtilisateur, Ident, Nom, IdentOriginal)

struct TypeNetCopieUtilisateur {
    uint32_t Ident;
    String Nom;
    String Prenom;
    uint32_t IdentOriginal;
    uint32_t IdentCopieGroupe;
};
TLX_RECORD(TypeNetCopieUtilisateur, Ident, Nom, Prenom, IdentOriginal, IdentCopieGroupe)

struct TypeNetCopieUtilisateurAvant22_0_0 {
    uint32_t Ident;
    String Nom;
    uint32_t IdentOriginal;
    uint32_t IdentCopieGroupe;
};
TLX_RECORD(TypeNetCopieUtilisateurAvant22_0_0, Ident, Nom, IdentOriginal, IdentCopieGroupe)

using TNetCopieGroupeUtilisateur_Base = TNetXiBrvType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur>;
using TNetCopieUtilisateur_Base = TNetXiBrvType<TypeCopieUtilisateur, TypeNetCopieUtilisateur>;
using TNetCopieUtilisateurAvant22_0_0_Base = TNetXiBrvTypeAncien<TypeCopieUtilisateur, TypeNetCopieUtilisateurAvant22_0_0>;

class TNetCopieGroupeUtilisateur : public TNetCopieGroupeUtilisateur_Base {
    TLX_CLASS(TNetCopieGroupeUtilisateur, TNetCopieGroupeUtilisateur_Base)
public:
    using TNetCopieGroupeUtilisateur_Base::TNetCopieGroupeUtilisateur_Base;
    void StockeVersArticle(const TypeNetCopieGroupeUtilisateur& AStocke, TypeCopieGroupeUtilisateur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCopieGroupeUtilisateur& AArticle, TypeNetCopieGroupeUtilisateur& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetCopieUtilisateur : public TNetCopieUtilisateur_Base {
    TLX_CLASS(TNetCopieUtilisateur, TNetCopieUtilisateur_Base)
public:
    using TNetCopieUtilisateur_Base::TNetCopieUtilisateur_Base;
    void StockeVersArticle(const TypeNetCopieUtilisateur& AStocke, TypeCopieUtilisateur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCopieUtilisateur& AArticle, TypeNetCopieUtilisateur& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetCopieUtilisateurAvant22_0_0 : public TNetCopieUtilisateurAvant22_0_0_Base {
    TLX_CLASS(TNetCopieUtilisateurAvant22_0_0, TNetCopieUtilisateurAvant22_0_0_Base)
public:
    using TNetCopieUtilisateurAvant22_0_0_Base::TNetCopieUtilisateurAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetCopieUtilisateurAvant22_0_0& AStocke, TypeCopieUtilisateur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCopieGroupeUtilisateur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurCopieUtilisateur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
