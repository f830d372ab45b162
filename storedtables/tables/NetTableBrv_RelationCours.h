#pragma once
// The stored links that hang on courses:
//
//   "RELATIONCOURS" (a child course under its father course)
//     TypeNetRelationCours: Ident u32 | IdentCoursPere u32 | IdentCoursFils u32
//     Each link read, replayed or changed live sets its child's father in the courses' table,
//     which is why the courses are read before it.
//   "RELATIONCOURSRESSOURCE" (a teacher, group, class, class part or room of a course)
//     TypeNetRelationCoursRessource (current): Ident u32 | IdentCours u32 | IdentRessource u32 |
//       GenreRessource enum (1 byte) | NomGroupe string | DomaineRelation 8 bytes |
//       IdentAlternance u32 | IdentPonderation u32 | IdentMatiere u32 | RessourceObligatoire bool
//     TypeNetRelationCoursRessourceTlxAvant16_0_3: the same with NomGroupe a
//       TypeChaineCourte16 (34 bytes)
//     TypeNetRelationCoursRessourceTlxAvant20_0_0: the previous one, then
//       IdentProfesseurProprietaire u32 (the teacher who may delete the course)
//     TypeNetRelationCoursProfesseurVRTAvant20_0_0: Ident | IdentCours | IdentProfesseur
//       (the marks product only knew the teachers of a course)
//   "RELATIONCOURSSUBSTITUT" (a normal course replaced by a substitute over weeks)
//     TypeNetRelationCoursSubstitut: Ident | IdentCoursNormal | IdentCoursSubstitut | Domaine
//   "RELATIONCOURSETIQUETTE" (the label of a course for one week)
//     TypeNetRelationCoursEtiquette: Ident | IdentCours | IdentEtiquetteCours | Semaine u32
//   "RELATIONCOURSSERVICEGEP" (the administration's service a course teaches)
//     TypeNetRelationCoursServiceGEP: Ident | IdentCoursTlx | IdentServiceGEP
//
// The resource converts against the table of its kind; a stored kind beyond the five is
// reported and the link kept without resource.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

struct TypeNetRelationCours {
    uint32_t Ident;
    uint32_t IdentCoursPere;
    uint32_t IdentCoursFils;
};
TLX_RECORD(TypeNetRelationCours, Ident, IdentCoursPere, IdentCoursFils)

// Gives the child course of the link of number ANumero the link's father; nothing when the
// link or its child does not exist.
void RelierCoursFilsAuPere(TNetXi* ANetTable, uint32_t ANumero);

// The father-child links of every layout: an article read from a section or from a replayed
// command moves its child under its father.
template <class TypeNet>
class TNetRelationCours_Base : public TNetXiBrvType<TypeRelationCours, TypeNet> {
public:
    using TNetXiBrvType<TypeRelationCours, TypeNet>::TNetXiBrvType;
    void ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat, void*) override {
        RelierCoursFilsAuPere(this->Net(), ANumero);
        AResultat = nullptr;
    }
};

using TNetRelationCours_BaseActuelle = TNetRelationCours_Base<TypeNetRelationCours>;

class TNetRelationCours : public TNetRelationCours_BaseActuelle {
    TLX_CLASS(TNetRelationCours, TNetRelationCours_BaseActuelle)
public:
    using TNetRelationCours_BaseActuelle::TNetRelationCours_BaseActuelle;
    void StockeVersArticle(const TypeNetRelationCours& AStocke, TypeRelationCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationCours& AArticle, TypeNetRelationCours& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    // A link created or modified live moves its child too; a deleted link leaves the child's
    // father as it was.
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;
};

class TInstanciateurRelationCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetRelationCoursRessource {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    String NomGroupe;
    TypeDomaine DomaineRelation;
    uint32_t IdentAlternance;
    uint32_t IdentPonderation;
    uint32_t IdentMatiere;
    bool RessourceObligatoire;
};
TLX_RECORD(TypeNetRelationCoursRessource, Ident, IdentCours, IdentRessource, GenreRessource, NomGroupe,
           DomaineRelation, IdentAlternance, IdentPonderation, IdentMatiere, RessourceObligatoire)

struct TypeNetRelationCoursRessourceTlxAvant16_0_3 {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    TypeChaineCourte16 NomGroupe;
    TypeDomaine DomaineRelation;
    uint32_t IdentAlternance;
    uint32_t IdentPonderation;
    uint32_t IdentMatiere;
    bool RessourceObligatoire;
};
TLX_RECORD(TypeNetRelationCoursRessourceTlxAvant16_0_3, Ident, IdentCours, IdentRessource, GenreRessource,
           NomGroupe, DomaineRelation, IdentAlternance, IdentPonderation, IdentMatiere, RessourceObligatoire)

struct TypeNetRelationCoursRessourceTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    TypeChaineCourte16 NomGroupe;
    TypeDomaine DomaineRelation;
    uint32_t IdentAlternance;
    uint32_t IdentPonderation;
    uint32_t IdentMatiere;
    bool RessourceObligatoire;
    uint32_t IdentProfesseurProprietaire;
};
TLX_RECORD(TypeNetRelationCoursRessourceTlxAvant20_0_0, Ident, IdentCours, IdentRessource, GenreRessource,
           NomGroupe, DomaineRelation, IdentAlternance, IdentPonderation, IdentMatiere, RessourceObligatoire,
           IdentProfesseurProprietaire)

struct TypeNetRelationCoursProfesseurVRTAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetRelationCoursProfesseurVRTAvant20_0_0, Ident, IdentCours, IdentProfesseur)

struct TypeNetRelationCoursSubstitut {
    uint32_t Ident;
    uint32_t IdentCoursNormal;
    uint32_t IdentCoursSubstitut;
    TypeDomaine Domaine;
};
TLX_RECORD(TypeNetRelationCoursSubstitut, Ident, IdentCoursNormal, IdentCoursSubstitut, Domaine)

using TNetRelationCoursRessource_Base = TNetXiBrvType<TypeRelationCoursRessource, TypeNetRelationCoursRessource>;
using TNetRelationCoursRessourceTlxAvant16_0_3_Base =
    TNetXiBrvTypeAncien<TypeRelationCoursRessource, TypeNetRelationCoursRessourceTlxAvant16_0_3>;
using TNetRelationCoursRessourceTlxAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationCoursRessource, TypeNetRelationCoursRessourceTlxAvant20_0_0>;
using TNetRelationCoursProfesseurVRTAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationCoursRessource, TypeNetRelationCoursProfesseurVRTAvant20_0_0>;
using TNetRelationCoursSubstitut_Base = TNetXiBrvType<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut>;

class TNetRelationCoursRessource : public TNetRelationCoursRessource_Base {
    TLX_CLASS(TNetRelationCoursRessource, TNetRelationCoursRessource_Base)
public:
    using TNetRelationCoursRessource_Base::TNetRelationCoursRessource_Base;
    void StockeVersArticle(const TypeNetRelationCoursRessource& AStocke, TypeRelationCoursRessource& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationCoursRessource& AArticle, TypeNetRelationCoursRessource& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationCoursRessourceTlxAvant16_0_3 : public TNetRelationCoursRessourceTlxAvant16_0_3_Base {
    TLX_CLASS(TNetRelationCoursRessourceTlxAvant16_0_3, TNetRelationCoursRessourceTlxAvant16_0_3_Base)
public:
    using TNetRelationCoursRessourceTlxAvant16_0_3_Base::TNetRelationCoursRessourceTlxAvant16_0_3_Base;
    void StockeVersArticle(const TypeNetRelationCoursRessourceTlxAvant16_0_3& AStocke,
                           TypeRelationCoursRessource& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The owner teacher of these links becomes his right to delete the course.
class TNetRelationCoursRessourceTlxAvant20_0_0 : public TNetRelationCoursRessourceTlxAvant20_0_0_Base {
    TLX_CLASS(TNetRelationCoursRessourceTlxAvant20_0_0, TNetRelationCoursRessourceTlxAvant20_0_0_Base)
public:
    using TNetRelationCoursRessourceTlxAvant20_0_0_Base::TNetRelationCoursRessourceTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetRelationCoursRessourceTlxAvant20_0_0& AStocke,
                           TypeRelationCoursRessource& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationCoursProfesseurVRTAvant20_0_0 : public TNetRelationCoursProfesseurVRTAvant20_0_0_Base {
    TLX_CLASS(TNetRelationCoursProfesseurVRTAvant20_0_0, TNetRelationCoursProfesseurVRTAvant20_0_0_Base)
public:
    using TNetRelationCoursProfesseurVRTAvant20_0_0_Base::TNetRelationCoursProfesseurVRTAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetRelationCoursProfesseurVRTAvant20_0_0& AStocke,
                           TypeRelationCoursRessource& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationCoursSubstitut : public TNetRelationCoursSubstitut_Base {
    TLX_CLASS(TNetRelationCoursSubstitut, TNetRelationCoursSubstitut_Base)
public:
    using TNetRelationCoursSubstitut_Base::TNetRelationCoursSubstitut_Base;
    void StockeVersArticle(const TypeNetRelationCoursSubstitut& AStocke, TypeRelationCoursSubstitut& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationCoursSubstitut& AArticle, TypeNetRelationCoursSubstitut& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationCoursRessource {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationCoursSubstitut {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

using TypeNetRelationCoursEtiquette = TypeRelationCoursEtiquette;
using TNetRelationCoursEtiquette_Base = TNetXiBrvType<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquette>;
class TNetRelationCoursEtiquette : public TNetRelationCoursEtiquette_Base {
    TLX_CLASS(TNetRelationCoursEtiquette, TNetRelationCoursEtiquette_Base)
public:
    using TNetRelationCoursEtiquette_Base::TNetRelationCoursEtiquette_Base;
    void StockeVersArticle(const TypeNetRelationCoursEtiquette& AStocke, TypeRelationCoursEtiquette& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationCoursEtiquette& AArticle, TypeNetRelationCoursEtiquette& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};
class TInstanciateurRelationCoursEtiquette {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

using TypeNetRelationCoursServiceGEP = TypeRelationCoursServiceGEP;
using TNetRelationCoursServiceGEP_Base = TNetXiBrvType<TypeRelationCoursServiceGEP, TypeNetRelationCoursServiceGEP>;
class TNetRelationCoursServiceGEP : public TNetRelationCoursServiceGEP_Base {
    TLX_CLASS(TNetRelationCoursServiceGEP, TNetRelationCoursServiceGEP_Base)
public:
    using TNetRelationCoursServiceGEP_Base::TNetRelationCoursServiceGEP_Base;
    void StockeVersArticle(const TypeNetRelationCoursServiceGEP& AStocke, TypeRelationCoursServiceGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationCoursServiceGEP& AArticle, TypeNetRelationCoursServiceGEP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};
class TInstanciateurRelationCoursServiceGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
