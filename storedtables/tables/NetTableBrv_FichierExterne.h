#pragma once
// The stored external files ("FICHIEREXTERNE"): the row names a file kept beside the base by
// its kind, its path relative to the kind's root folder, its size and its MD5; the content
// itself is never in the base file.
//
//   TypeNetFichierExterneCP: Ident u32 | Genre u32 | CheminRelatif string | Taille i64 |
//                            Checksum string (every field copied both ways)
//
// It describes itself as the relational table "SLV_FICHIEREXTERNE" (IGestionStructure): IDENT
// and GENRE (Cardinal, not null), CHEMINRELATIF (VARCHAR 255, not null), TAILLE (Integer: the
// size's low 32 bits), CHECKSUM (VARCHAR 65); primary key PK_SLV_FICHIEREXTERNE on IDENT, unique
// index IX_SLV_FICHIEREXTERNE on GENRE and CHEMINRELATIF.
//
// The previous contents of the external files that the external-file service replaced are put
// back (RollBack) after a base is read from a file written by this program's version (first three
// numbers; not while reading from a stream), and dropped (SupprimerRollBackInformations) once the
// table is written (not by a working copy).
//
// Stored from 20.0.0.0 in bases of the family's common format, 16.0.0.0 of the timetabling
// product, 11.0.0.0 of the marks product, always in the others. Bases of the marks product
// before 12 hold the same five fields with the kinds numbered 1 and 2 (2 is now 6).

#include "storage/GestionStructure.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"

// The two calls to the base's external-file service the stored table makes, given the service
// its base's list holds under its interface. The service lies above the stored tables: its unit
// installs them; uninstalled, nothing is called.
struct TypeAppelsServiceFichierExterne {
    void (*RollBack)(IInterface* AService) = nullptr;
    void (*SupprimerRollBackInformations)(IInterface* AService) = nullptr;
};
void InstallerAppelsServiceFichierExterne(const TypeAppelsServiceFichierExterne& AAppels);
// The interface the external-file service is registered under.
inline constexpr TGUID IIDServiceFichierExterneStocke = TGUID::Parse("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");

using TypeNetFichierExterneCP = TypeFichierExterne;
struct TypeNetFichierExterneVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t Genre;
    String CheminRelatif;
    int64_t Taille;
    String Checksum;
};
TLX_RECORD(TypeNetFichierExterneVRTAvant12_0_0, Ident, Genre, CheminRelatif, Taille, Checksum)

// A net class of its own, not a layout: the table answers IGestionStructure.
using TNetFichierExterneCP_Base = TNetXiStockeCourant<TypeFichierExterne, TypeNetFichierExterneCP, TNetXiCommunProduits>;
using TNetFichierExterneVRTAvant12_0_0_Base =
    TNetXiCommunProduitsTypeAncien<TypeFichierExterne, TypeNetFichierExterneVRTAvant12_0_0>;

// The family's stored table.
class TNetFichierExterneCP : public TNetFichierExterneCP_Base, public virtual IGestionStructure {
    TLX_CLASS(TNetFichierExterneCP, TNetFichierExterneCP_Base)
    TLX_INTERFACES(IGestionStructure)
public:
    using TNetFichierExterneCP_Base::TNetFichierExterneCP_Base;
    int32_t DeclarerStructure(TStructureTable* AStructure) override;
    // AEnregistrement: a TypeNetFichierExterneCP.
    void RemplirValeurs(TStructureTable* AStructure, const void* AEnregistrement) override;
    void StockeVersArticle(const TypeNetFichierExterneCP& AStocke, TypeFichierExterne& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    // The inherited step, then the rollback of the external files' replaced contents.
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
    // The inherited step, then the kept previous contents are dropped.
    void TerminerEcriture(ComPtr<IResultat>& AResultat) override;

private:
    // The base's external-file service; nil when none is registered.
    ComPtr<IInterface> ServiceFichierExterne() const;
};

// The school base's: its name is the class written in the DATA section.
class TNetFichierExterne : public TNetFichierExterneCP {
    TLX_CLASS(TNetFichierExterne, TNetFichierExterneCP)
public:
    using TNetFichierExterneCP::TNetFichierExterneCP;
};

class TNetFichierExterneVRTAvant12_0_0 : public TNetFichierExterneVRTAvant12_0_0_Base {
    TLX_CLASS(TNetFichierExterneVRTAvant12_0_0, TNetFichierExterneVRTAvant12_0_0_Base)
public:
    using TNetFichierExterneVRTAvant12_0_0_Base::TNetFichierExterneVRTAvant12_0_0_Base;
    // Kind 1 stays 1, kind 2 becomes 6, any other leaves the row's kind.
    void StockeVersArticle(const TypeNetFichierExterneVRTAvant12_0_0& AStocke, TypeFichierExterne& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// Hands the base file's name to the external-file table, so that the folder of external files
// is placed by the base file (whatever ARechercheSeule). The name is asked of the base when the
// articles are made, not when the table is instantiated: a new base has no file name until it is
// first written, and the folder must follow the file it was written to.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxFichiersExternes(TBaseXi* ABaseXi, TNetBase* ANetBase)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FNetBase(ANetBase) {}
    void Creer(bool ARechercheSeule) override;

private:
    TNetBase* FNetBase;
};

class TInstanciateurFichierExterne {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
