#pragma once
// The patcher list of the school and timetable bases: each read of such a base runs the repairs
// its file's version calls for, in a fixed order. Most run one rule of a table verifier alone
// with correction, found by name (TRegistreOperationsVerificateurs): one that is not built is
// skipped with a line in the list's errors. The list's own repairs go through the services of
// the base (installed before the patchers run) or, where a field is to be written as it is,
// through the table without the client-server checks. The list opens no transaction: each
// service call is one complete operation.

#include "data/persistence/ListePatcheursNetBase.h"
#include "foundation/collections/EnsembleDe.h"

class TBaseXiBrv;
class TNetBase;

class TListePatcheursNetBaseTLX : public TListePatcheursNetBase {
    TLX_CLASS(TListePatcheursNetBaseTLX, TListePatcheursNetBase)
public:
    // AVersionApplication: the running program's version (rows 1 and 2 run below it).
    TListePatcheursNetBaseTLX(TBaseXi* ABase, TypeVersion AVersionApplication);

    TBaseXiBrv* BaseXiBrv() const { return FBaseXiBrv; }
    // The net base being read, which a repair the journal cannot follow asks to be saved whole.
    void SetNetBase(TNetBase* ANetBase) { FNetBase = ANetBase; }

    // The ident counter at or above which the course, course-resource and rights-precision
    // tables are renumbered (2^32 - 101).
    static constexpr uint32_t SeuilCompteurIdents = 4294967195u;

    // The repairs of the list's own, public for the tests that run one alone.
    void SupprimerDoublonsCoursPrevisionnels();
    void ViderAlternanceVide();
    void SupprimerCoursFantomes();
    void CorrigerPrecisionsSallePourGroupe();
    void RenumeroterIdentsSiCompteurEnFin();
    void CorrigerModeRepartitionCoursSimples();
    void RenouvelerMotsDePasseResponsables();
    void CorrigerEntetesBulletins();
    void SupprimerSubstitutsSansRessource();
    void VerifierLiensPartiesGroupes();
    void DepositionnerCoursPartiesMalLiees();
    void CorrigerRepartitionSallePeriodesMonosemaines();
    void DepositionnerCoursHebdomadairesSurMonoQuinzaines();
    void ActualiserGenreNotationGroupes();
    void FairePlaceTousSubstitutsSansVerrou();
    void CreerAnnulationsManquantesSansVerrou();
    void MettreAJourAnnulationsPourFairePlace();
    void CorrigerSemainesRelationsSubstitut();
    void FairePlaceTousSubstituts();

protected:
    void AffecterBase(TBaseXi* ABase) override;
    void DeclarerPatcheurs() override;

private:
    // The verifier's single-rule operation of that name; a line in the errors when not built.
    void AppliquerOperation(const String& ANom, std::vector<uint32_t>* AConcernes = nullptr);
    // A table verifier with all its rules, corrected at once; a line when not built.
    void CorrigerTable(const String& ANomVerificateur);
    // A placed course that simple or sibling courses overlap is unplaced over all weeks; whether
    // such courses were found (also when the course service refused).
    bool DepositionnerCoursBloque(uint32_t ACours);
    // The three passes over the room links of the weekly calendar's courses: the courses whose
    // rooms changed, and those the course service refused to change.
    void CorrigerRepartitionSalles(TypeEnsembleCardinal& AModifies, TypeEnsembleCardinal& AManuels);
    // A line in the errors telling that a repair could not run.
    void SignalerIndisponible(const String& ANom);
    // Runs AOperation with the configuration's week lock lifted, restored on every path.
    template <class F>
    void SansVerrouSemaines(F AOperation);

    TBaseXiBrv* FBaseXiBrv = nullptr;
    TNetBase* FNetBase = nullptr;
    TypeVersion FVersionApplication;
};
