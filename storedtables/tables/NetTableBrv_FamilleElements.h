#pragma once
// The stored families of elements ("FAMILLE") and the generic families of comments
// ("FAMILLEGENERIQUE").
//
//   FAMILLE            Ident u32 | Nom string | GenresFamille set of one byte (bit n: kind n)
//     TlxAvantBrivel   (this product below 20) Ident | Nom short string of 30 | one kind u8:
//                      none, subject, teacher, group, class, room, course, pupil
//     VRTAvantBrivel   (the marks product below 20) Ident | Nom short string of 16 | one kind
//                      u8: none, teacher, class, pupil, subject, group
//   FAMILLEGENERIQUE   Ident u32 | Genre u8 | Libelle string | IdentProfesseur u32 (0: none)
//     VRTAvantBrivel   (the marks product below 20) the same, Libelle a short string of 50
//
// An older family accepts the one kind it had (an unknown value: none). Older bases could hold
// one name under two kinds, which the unique names of today refuse: a name met again takes
// "_1", then "_2" after that, and so on ("Option", "Option_1", "Option_1_2").

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/references/TableBrv_Famille.h"

using TypeNetFamille = TypeFamille;

template <class SNom>
struct TypeNetFamilleAvantBrivel_ {
    uint32_t Ident;
    SNom Nom;
    uint8_t GenreFamille;
};
using TypeNetFamilleTlxAvantBrivel = TypeNetFamilleAvantBrivel_<TypeChaineCourte30>;
using TypeNetFamilleVRTAvantBrivel = TypeNetFamilleAvantBrivel_<TypeChaineCourte16>;
TLX_RECORD(TypeNetFamilleTlxAvantBrivel, Ident, Nom, GenreFamille)
TLX_RECORD(TypeNetFamilleVRTAvantBrivel, Ident, Nom, GenreFamille)

template <class SLibelle>
struct TypeNetFamilleGenerique_ {
    uint32_t Ident;
    TypeGenreFamilleGenerique Genre;
    SLibelle Libelle;
    uint32_t IdentProfesseur;
};
using TypeNetFamilleGenerique = TypeNetFamilleGenerique_<String>;
using TypeNetFamilleGeneriqueVRTAvantBrivel = TypeNetFamilleGenerique_<TypeChaineCourte50>;
TLX_RECORD(TypeNetFamilleGenerique, Ident, Genre, Libelle, IdentProfesseur)
TLX_RECORD(TypeNetFamilleGeneriqueVRTAvantBrivel, Ident, Genre, Libelle, IdentProfesseur)

using TNetFamille_Base = TNetXiBrvType<TypeFamille, TypeNetFamille>;
using TNetFamilleTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeFamille, TypeNetFamilleTlxAvantBrivel>;
using TNetFamilleVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeFamille, TypeNetFamilleVRTAvantBrivel>;
using TNetFamilleGenerique_Base = TNetXiBrvType<TypeFamilleGenerique, TypeNetFamilleGenerique>;
using TNetFamilleGeneriqueVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeFamilleGenerique, TypeNetFamilleGeneriqueVRTAvantBrivel>;

class TNetFamille : public TNetFamille_Base {
    TLX_CLASS(TNetFamille, TNetFamille_Base)
public:
    using TNetFamille_Base::TNetFamille_Base;
    void StockeVersArticle(const TypeNetFamille& AStocke, TypeFamille& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeFamille& AArticle, TypeNetFamille& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetFamilleTlxAvantBrivel : public TNetFamilleTlxAvantBrivel_Base {
    TLX_CLASS(TNetFamilleTlxAvantBrivel, TNetFamilleTlxAvantBrivel_Base)
public:
    using TNetFamilleTlxAvantBrivel_Base::TNetFamilleTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetFamilleTlxAvantBrivel& AStocke, TypeFamille& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetFamilleVRTAvantBrivel : public TNetFamilleVRTAvantBrivel_Base {
    TLX_CLASS(TNetFamilleVRTAvantBrivel, TNetFamilleVRTAvantBrivel_Base)
public:
    using TNetFamilleVRTAvantBrivel_Base::TNetFamilleVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetFamilleVRTAvantBrivel& AStocke, TypeFamille& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetFamilleGenerique : public TNetFamilleGenerique_Base {
    TLX_CLASS(TNetFamilleGenerique, TNetFamilleGenerique_Base)
public:
    using TNetFamilleGenerique_Base::TNetFamilleGenerique_Base;
    void StockeVersArticle(const TypeNetFamilleGenerique& AStocke, TypeFamilleGenerique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeFamilleGenerique& AArticle, TypeNetFamilleGenerique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetFamilleGeneriqueVRTAvantBrivel : public TNetFamilleGeneriqueVRTAvantBrivel_Base {
    TLX_CLASS(TNetFamilleGeneriqueVRTAvantBrivel, TNetFamilleGeneriqueVRTAvantBrivel_Base)
public:
    using TNetFamilleGeneriqueVRTAvantBrivel_Base::TNetFamilleGeneriqueVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetFamilleGeneriqueVRTAvantBrivel& AStocke,
                           TypeFamilleGenerique& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurFamille {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurFamilleGenerique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
