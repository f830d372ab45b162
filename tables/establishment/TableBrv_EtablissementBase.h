#pragma once
// The establishments the base manages itself: one principal, possibly secondary ones, each
// naming its directory entry and its default letter header, with what the exchanges with the
// national administration and the exports need.
//
// The synchronisation certificate and its password are held only enciphered, as the services
// give them: the table never holds, shows nor writes their clear text. The export folders are
// plain data here; nothing in the tables opens them.

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/rtl/DateTime.h"
#include "tables/establishment/Type_Etablissement.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEnteteCP;
class TXiEtablissement;

struct TypeEtablissementBase {
    uint32_t Ident;
    TypeRangEtablissement Rang;
    uint32_t NumeroEtablissement; // its directory entry; never 0
    bool Sensible;
    TDateTime DateFichiersSconet; // of the last national pupil files read for it
    String NumeroRNESconet;       // the establishment number found in them
    int32_t AnneeScolaireSconet;
    TBytes CertificatSynchroSconetChiffre;         // enciphered
    TypeMotDePasseChiffre MotDePasseSynchroSconet; // the certificate's password, enciphered
    String ReferenceClient;
    TypeOrigineConstruction OrigineConstruction; // how the base was first built
    String CheminExportationVarenta;
    String NumeroHebergement;
    String CheminExportationSocleEnt;
    uint32_t NumeroEnteteParDefaut; // its default letter header; never 0
};
TLX_RECORD(TypeEtablissementBase, Ident, Rang, NumeroEtablissement, Sensible, DateFichiersSconet,
           NumeroRNESconet, AnneeScolaireSconet, CertificatSynchroSconetChiffre, MotDePasseSynchroSconet,
           ReferenceClient, OrigineConstruction, CheminExportationVarenta, NumeroHebergement,
           CheminExportationSocleEnt, NumeroEnteteParDefaut)

class TXiEtablissementBase_Base : public TXiClientServeur<TypeEtablissementBase> {
    TLX_CLASS(TXiEtablissementBase_Base, TXiClientServeur<TypeEtablissementBase>)
public:
    TXiEtablissementBase_Base(TXiEnteteCP* AEntetes, TXiEtablissement* AEtablissements);

    void DeclarerReferencements() override;
    TXiEnteteCP* Entetes() const { return FEntetes; }
    TXiEtablissement* Etablissements() const { return FEtablissements; }

    TIndexComparaison<TypeEtablissementBase>* IndexRang; // one principal establishment
    TIndexComparaison<TypeEtablissementBase>* IndexEnteteParDefaut;
    TIndexComparaison<TypeEtablissementBase>* IndexEtablissement;

protected:
    TXiEnteteCP* FEntetes;
    TXiEtablissement* FEtablissements;
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
    TLX_CLASS(TXiEtablissementBase, TXiEtablissementBase_Base)
public:
    static constexpr const char16_t* NomEtablissementPrincipal = u"VELTRANE";

    using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiEtablissementBase(FEntetes, FEtablissements);
    }
    TypeModeIndexation FiltreIndex(const TypeEtablissementBase& ARecord) override {
        return ARecord.Rang == Et_Principal ? modeUnique : modeNonUnique;
    }
    // A new base, not sensitive, on the principal letter header.
    void RemplirArticleDefaut(TypeEtablissementBase& ARecord) override;
    // Never the principal establishment.
    bool EstSupprimable(uint32_t ANumero) override {
        return ANumero == 0 || ANumero != NumeroEtablissementPrincipal();
    }

    // The principal establishment for Et_Principal (0 when none); always 0 for Et_Secondaire.
    uint32_t ChercherParRang(TypeRangEtablissement ARang);
    uint32_t NumeroEtablissementPrincipal() { return ChercherParRang(Et_Principal); }
    std::vector<uint32_t> NumerosParEnteteParDefaut(uint32_t ANumeroEntete);
    bool EstMultiEtablissement() const { return NombreArticles() > 1; }
    // The number of the principal establishment's directory entry (RNE); empty when none.
    String NumeroRNEPrincipal();
    // Finds the principal establishment or (unless only looking, on a table without one)
    // makes it, on a new directory entry "VELTRANE" without number; 0 when none. The
    // principal letter header must exist.
    uint32_t TrouverOuCreerEtablissementPrincipal(bool ARechercheSeule);
};
