#pragma once
// The files read by automatic imports, with their outcome, common to the product family. Per
// kind of data, the failed imports come before the successful ones, each group newest first.
//
// The folder and name of a file are data here: nothing opens them. The task that reads the
// sources must confine them to its own import folder before it touches the disk.

#include "foundation/rtl/DateTime.h"
#include "tables/remaining/TableCP_RapportDImport.h"

struct TypeSourceImportAuto {
    uint32_t Ident;
    String TypeDonnees; // the kind of data imported
    TDateTime DateDImport;
    bool SansErreur;
    int32_t LignesOK; // lines imported
    String CauseErreur;
    String CheminFichier; // folder of the file
    String NomFichier;
    TDateTime DateModifFichier;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TLX_RECORD(TypeSourceImportAuto, Ident, TypeDonnees, DateDImport, SansErreur, LignesOK, CauseErreur, CheminFichier,
           NomFichier, DateModifFichier, ProduitsUtilisateurs)

class TXiSourceImportAuto_Base : public TXiClientServeur<TypeSourceImportAuto> {
    TLX_CLASS(TXiSourceImportAuto_Base, TXiClientServeur<TypeSourceImportAuto>)
public:
    TXiSourceImportAuto_Base();

    // Two imports of one kind and outcome at the same instant are refused.
    TIndexComparaison<TypeSourceImportAuto>* IndexTypeSansErreurDate; // unique
};

class TXiSourceImportAuto : public TXiSourceImportAuto_Base {
    TLX_CLASS(TXiSourceImportAuto, TXiSourceImportAuto_Base)
public:
    using TXiSourceImportAuto_Base::TXiSourceImportAuto_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSourceImportAuto; }
};
