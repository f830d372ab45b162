#pragma once
// Conversions of an older base as a whole, run once every table of it is read (after the
// converters of the tables, in the order the catalogue registers them):
//
//   "SuppressionArticlesVidesObsoletes"  the nameless rows older bases kept: this product's
//       bases before 16 lose the nameless civility, pupil regime and discipline, the marks
//       product's the nameless civility and level (each deletion alone; a refused one stays)
//   "ConvertisseurGestionAbsenceEleveOuverte"  the pupils' absences still open in a base of an
//       earlier version: once the year is over they are closed on the last place of the day
//       before its last date, else their half-days on the report are counted again (a base of
//       this version is read as it was written)
//   "SousItemB2ISelonConsignesNov2010"   the marks product's bases before 12.0.0.11 move five
//       sub-items of the computer certificate to the competences of the instructions of November
//       2010 ("C1.4" to "IC1", "C1.6" to "IC3", "C4.2" to "IC12", "C4.5" to "IC14", "C5.1" to
//       "IC17"), each when both exist
//   "MiseAJourBrevet2012"  the marks product's bases before 22, unless the configuration records
//       it as made: the pupils of the two national exams with history of arts move to the same
//       exams without option, the exams' links to meta-subjects are made again from the
//       predefined ones, two predefined meta-subjects take the labels of 2012
//   "CreerFichiersExternesPourPhotosAvant22_0_0"  bases before 22 kept the photos of pupils,
//       teachers and staff as loose files "ELEVES\<ident>.jpg", "ENSEIGNANTS\..." and
//       "PERSONNELS\..." under the root folder of the photos' external files (kind 10): each
//       one found becomes an external file (its size and MD5) that the person names
//
// A refusal never leaves a converter: each change is made in a transaction of its own, and
// abandoned alone.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"

class TBaseXiBrv;
class TNetBaseBrv;

// A conversion of the whole school base.
class TConvertisseurBaseBrvPostLecture : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurBaseBrvPostLecture, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    explicit TConvertisseurBaseBrvPostLecture(TBaseXiBrv* ABaseXiBrv) : TObjetInterfacable(false), FBaseXiBrv(ABaseXiBrv) {}

protected:
    TBaseXiBrv* FBaseXiBrv;
};

class TConvertisseurSuppressionArticlesVidesObsoletes : public TConvertisseurBaseBrvPostLecture {
    TLX_CLASS(TConvertisseurSuppressionArticlesVidesObsoletes, TConvertisseurBaseBrvPostLecture)
public:
    // The writing product and the version of the base read.
    TConvertisseurSuppressionArticlesVidesObsoletes(TBaseXiBrv* ABaseXiBrv, TypeProduitVeltrane AProduit,
                                                    const TypeVersion& AVersion)
        : TConvertisseurBaseBrvPostLecture(ABaseXiBrv), FProduit(AProduit), FVersion(AVersion) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    // The converter of the base being read by that net base (its product and version).
    static TObject* Creer(TNetBaseBrv* ANetBase);

private:
    TypeProduitVeltrane FProduit;
    TypeVersion FVersion;
};

class TConvertisseurGestionAbsenceEleveOuverte : public TConvertisseurBaseBrvPostLecture {
    TLX_CLASS(TConvertisseurGestionAbsenceEleveOuverte, TConvertisseurBaseBrvPostLecture)
public:
    // ABaseAnterieure: the base read was written by an earlier version than this program's.
    TConvertisseurGestionAbsenceEleveOuverte(TBaseXiBrv* ABaseXiBrv, bool ABaseAnterieure)
        : TConvertisseurBaseBrvPostLecture(ABaseXiBrv), FBaseAnterieure(ABaseAnterieure) {}
    // The current date and time is the clock's (foundation/rtl/DateTime.h).
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    static TObject* Creer(TNetBaseBrv* ANetBase);

private:
    bool FBaseAnterieure;
};

class TConvertisseurMiseAJourBrevet2012 : public TConvertisseurBaseBrvPostLecture {
    TLX_CLASS(TConvertisseurMiseAJourBrevet2012, TConvertisseurBaseBrvPostLecture)
public:
    using TConvertisseurBaseBrvPostLecture::TConvertisseurBaseBrvPostLecture;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    static TObject* Creer(TNetBaseBrv* ANetBase);
};

class TConvertisseurPhotosAvant22_0_0 : public TConvertisseurBaseBrvPostLecture {
    TLX_CLASS(TConvertisseurPhotosAvant22_0_0, TConvertisseurBaseBrvPostLecture)
public:
    static constexpr uint32_t cGenrePhotos = 10;
    using TConvertisseurBaseBrvPostLecture::TConvertisseurBaseBrvPostLecture;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    static TObject* Creer(TNetBaseBrv* ANetBase);
};

class TConvertisseurSousItemB2ISelonConsignesNov2010 : public TConvertisseurBaseBrvPostLecture {
    TLX_CLASS(TConvertisseurSousItemB2ISelonConsignesNov2010, TConvertisseurBaseBrvPostLecture)
public:
    using TConvertisseurBaseBrvPostLecture::TConvertisseurBaseBrvPostLecture;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    static TObject* Creer(TNetBaseBrv* ANetBase);
};
