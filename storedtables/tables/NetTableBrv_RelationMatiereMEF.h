#pragma once
// The stored subject-study code links ("RELATIONMATIEREMEF"), their mother-daughter pairs
// ("RELATIONRELATIONSMATIEREMEF"), the national subject-study code links ("RELATIONMATIEREMEFGEP")
// and the national pupils' groups ("RELATIONGROUPEELEVEGEP"). References are idents, obligatory
// unless said; every other field is copied.
//
// RELATIONMATIEREMEF   Ident | IdentMatiere | IdentMEF | IdentPonderation | IdentDiscipline (optional) |
//                      IdentRelationMere (optional, this table) | Effectif, EffectifParGroupe u32 |
//                      six durations f64 | ModaliteDElection u8 | EstMere | DepuisGEP | Desactivee |
//                      CreationManuelle
//   A mother points to itself: EstMere is written true for it. While the base reads its file a
//   row cannot name a row not read yet, so the mother is left 0 by the conversion and set once
//   the row is in: a mother to itself at once, a daughter when its pair is read (the catalogue
//   reads the pairs after the rows). A modification command, or a creation outside a read,
//   resolves IdentRelationMere directly.
//   TlxAvant1600 (this product below 16): the same bytes; the deferred way unless a modification;
//   the discipline obligatory, the nameless discipline counting as none
// RELATIONRELATIONSMATIEREMEF  Ident | IdentRelationMere | IdentRelationFille (both rows of the table above)
// RELATIONMATIEREMEFGEP  Ident | IdentMatiereGEP | IdentMEFGEP | DureeService, DureeMinimum, DureeMaximum,
//                      DureeDedoublee u32 | ModaliteDElection u8
//   VRTAvant12_0_0, VRTAvantBrivel (marks product below 12, below 20): Ident | IdentMatiere | IdentMEF |
//   ModaliteDElection, links of the base's own subjects and study codes: no row enters the table;
//   the converter rebuilds national links from them once the whole base is read
// RELATIONGROUPEELEVEGEP  Ident | IdentEleveGEP | IdentGroupeGEP

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

#include <functional>
#include <vector>

struct TypeNetRelationMatiereMEF {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentMEF;
    uint32_t IdentPonderation;
    uint32_t IdentDiscipline;
    uint32_t IdentRelationMere;
    uint32_t Effectif;
    uint32_t EffectifParGroupe;
    TypeDuree DureeMinimum;
    TypeDuree DureeMaximum;
    TypeDuree DureeDedoublee;
    TypeDuree DureeClasseEtablissement;
    TypeDuree DureeDedoubleeEtablissement;
    TypeDuree DureeReduiteEtablissement;
    TypeModaliteDElection ModaliteDElection;
    bool EstMere;
    bool DepuisGEP;
    bool Desactivee;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetRelationMatiereMEF, Ident, IdentMatiere, IdentMEF, IdentPonderation, IdentDiscipline,
           IdentRelationMere, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum, DureeDedoublee,
           DureeClasseEtablissement, DureeDedoubleeEtablissement, DureeReduiteEtablissement, ModaliteDElection,
           EstMere, DepuisGEP, Desactivee, CreationManuelle)
// The same bytes, read another way.
using TypeNetRelationMatiereMEFTlxAvant1600 = TypeNetRelationMatiereMEF;

struct TypeNetRelationRelationsMatiereMEF {
    uint32_t Ident;
    uint32_t IdentRelationMere;
    uint32_t IdentRelationFille;
};
TLX_RECORD(TypeNetRelationRelationsMatiereMEF, Ident, IdentRelationMere, IdentRelationFille)

struct TypeNetRelationMatiereMEFGEP {
    uint32_t Ident;
    uint32_t IdentMatiereGEP;
    uint32_t IdentMEFGEP;
    uint32_t DureeService;
    uint32_t DureeMinimum;
    uint32_t DureeMaximum;
    uint32_t DureeDedoublee;
    TypeModaliteDElection ModaliteDElection;
};
TLX_RECORD(TypeNetRelationMatiereMEFGEP, Ident, IdentMatiereGEP, IdentMEFGEP, DureeService, DureeMinimum, DureeMaximum,
           DureeDedoublee, ModaliteDElection)

// Both older layouts of the marks product.
struct TypeNetRelationMatiereMEFVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentMEF;
    TypeModaliteDElection ModaliteDElection;
};
TLX_RECORD(TypeNetRelationMatiereMEFVRTAvantBrivel, Ident, IdentMatiere, IdentMEF, ModaliteDElection)
using TypeNetRelationMatiereMEFVRTAvant12_0_0 = TypeNetRelationMatiereMEFVRTAvantBrivel;

struct TypeNetRelationGroupeEleveGEP {
    uint32_t Ident;
    uint32_t IdentEleveGEP;
    uint32_t IdentGroupeGEP;
};
TLX_RECORD(TypeNetRelationGroupeEleveGEP, Ident, IdentEleveGEP, IdentGroupeGEP)

// The subject-study code rows: a mother finds itself once it is in the table.
template <class TypeNet>
class TNetRelationMatiereMEF_Base : public TNetXiBrvType<TypeRelationMatiereMEF, TypeNet> {
public:
    using TNetXiBrvType<TypeRelationMatiereMEF, TypeNet>::TNetXiBrvType;
    void ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                             void* AMemoire) override;
};

class TNetRelationMatiereMEF : public TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEF> {
    TLX_CLASS(TNetRelationMatiereMEF, TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEF>)
public:
    using TNetRelationMatiereMEF_Base::TNetRelationMatiereMEF_Base;
    void StockeVersArticle(const TypeNetRelationMatiereMEF& AStocke, TypeRelationMatiereMEF& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationMatiereMEF& AArticle, TypeNetRelationMatiereMEF& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationMatiereMEFTlxAvant1600 : public TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEFTlxAvant1600> {
    TLX_CLASS(TNetRelationMatiereMEFTlxAvant1600, TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEFTlxAvant1600>)
public:
    using TNetRelationMatiereMEF_Base::TNetRelationMatiereMEF_Base;
    void StockeVersArticle(const TypeNetRelationMatiereMEFTlxAvant1600& AStocke, TypeRelationMatiereMEF& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationMatiereMEF&, TypeNetRelationMatiereMEFTlxAvant1600&, uint8_t, uint32_t,
                           ComPtr<IResultat>&) override {
        LayoutStockeAncienNonEcrit();
    }
};

// The mother-daughter pairs: each pair read gives its daughter its mother.
using TNetRelationRelationsMatiereMEF_Base = TNetXiBrvType<TypeRelationRelationsMatiereMEF, TypeNetRelationRelationsMatiereMEF>;
class TNetRelationRelationsMatiereMEF : public TNetRelationRelationsMatiereMEF_Base {
    TLX_CLASS(TNetRelationRelationsMatiereMEF, TNetRelationRelationsMatiereMEF_Base)
public:
    using TNetRelationRelationsMatiereMEF_Base::TNetRelationRelationsMatiereMEF_Base;
    void StockeVersArticle(const TypeNetRelationRelationsMatiereMEF& AStocke, TypeRelationRelationsMatiereMEF& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationRelationsMatiereMEF& AArticle, TypeNetRelationRelationsMatiereMEF& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    void ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                             void* AMemoire) override;
};

using TNetRelationMatiereMEFGEP_Base = TNetXiBrvType<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEP>;
class TNetRelationMatiereMEFGEP : public TNetRelationMatiereMEFGEP_Base {
    TLX_CLASS(TNetRelationMatiereMEFGEP, TNetRelationMatiereMEFGEP_Base)
public:
    using TNetRelationMatiereMEFGEP_Base::TNetRelationMatiereMEFGEP_Base;
    void StockeVersArticle(const TypeNetRelationMatiereMEFGEP& AStocke, TypeRelationMatiereMEFGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationMatiereMEFGEP& AArticle, TypeNetRelationMatiereMEFGEP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetRelationMatiereMEFVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFVRTAvantBrivel>;
class TNetRelationMatiereMEFVRTAvantBrivel : public TNetRelationMatiereMEFVRTAvantBrivel_Base {
    TLX_CLASS(TNetRelationMatiereMEFVRTAvantBrivel, TNetRelationMatiereMEFVRTAvantBrivel_Base)
public:
    using TNetRelationMatiereMEFVRTAvantBrivel_Base::TNetRelationMatiereMEFVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationMatiereMEFVRTAvantBrivel& AStocke, TypeRelationMatiereMEFGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// Before 12 the study codes had other idents: the stored one goes through the study codes'
// translator first.
class TNetRelationMatiereMEFVRTAvant12_0_0 : public TNetRelationMatiereMEFVRTAvantBrivel {
    TLX_CLASS(TNetRelationMatiereMEFVRTAvant12_0_0, TNetRelationMatiereMEFVRTAvantBrivel)
public:
    using TNetRelationMatiereMEFVRTAvantBrivel::TNetRelationMatiereMEFVRTAvantBrivel;
    void StockeVersArticle(const TypeNetRelationMatiereMEFVRTAvantBrivel& AStocke, TypeRelationMatiereMEFGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetRelationGroupeEleveGEP_Base = TNetXiBrvType<TypeRelationGroupeEleveGEP, TypeNetRelationGroupeEleveGEP>;
class TNetRelationGroupeEleveGEP : public TNetRelationGroupeEleveGEP_Base {
    TLX_CLASS(TNetRelationGroupeEleveGEP, TNetRelationGroupeEleveGEP_Base)
public:
    using TNetRelationGroupeEleveGEP_Base::TNetRelationGroupeEleveGEP_Base;
    void StockeVersArticle(const TypeNetRelationGroupeEleveGEP& AStocke, TypeRelationGroupeEleveGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationGroupeEleveGEP& AArticle, TypeNetRelationGroupeEleveGEP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// A link of an older marks base between one of its subjects and one of its study codes.
struct TypeRelationLue {
    uint32_t NumeroMatiere;
    uint32_t NumeroMEF;
    TypeModaliteDElection ModaliteDElection;
};

// Gathers the older links while the national links are read and, once the whole base is read,
// makes one national link of each whose subject has a national subject in the main
// establishment, each in a transaction of its own.
class TConvertisseurRelationMatiereMEFVRTAvantBrivel : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurRelationMatiereMEFVRTAvantBrivel, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"TransformationRelationMatiereMEFVRTAvantBrivel";
    // The national subject of a subject of the base in an establishment (0 when none).
    using TMatiereGEPDeLEtablissement = std::function<uint32_t(uint32_t AMatiere, uint32_t AEtablissement)>;

    explicit TConvertisseurRelationMatiereMEFVRTAvantBrivel(TBaseXi* ABaseXi);

    void Ajouter(const TypeRelationLue& ALien) { FLiens.push_back(ALien); }
    const std::vector<TypeRelationLue>& Liens() const { return FLiens; }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    // By default the links of the base's subjects to the national subjects, read before this
    // converter runs (those of the marks product are stored from 12 on).
    TMatiereGEPDeLEtablissement MatiereGEPDeLEtablissement;

private:
    void Convertir(const TypeRelationLue& ALien);

    TBaseXi* FBaseXi;
    std::vector<TypeRelationLue> FLiens;
};

class TInstanciateurRelationMatiereMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationRelationsMatiereMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationMatiereMEFGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationGroupeEleveGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
