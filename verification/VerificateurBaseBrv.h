#pragma once
// The verifier of a school base: the verifiers of the tables common to the product family
// (TVerificateurBaseCP), then those of the school's own tables (TVerificateurBaseBrv), each
// created once, when the base is built, in the fixed order of its list. A table verifier takes
// part once its class is registered (TLX_VERIFICATEUR_TABLE); the others keep their place in the
// list until they are built.

#include "data/verification/VerificateurBase.h"
#include "verification/RegistreVerificateursTables.h"

#include <initializer_list>
#include <span>

class TVerificateurBaseCP : public TVerificateurBase {
    TLX_CLASS(TVerificateurBaseCP, TVerificateurBase)
public:
    using TVerificateurBase::TVerificateurBase;
    // The six common verifiers' names, in their order.
    static std::span<const char16_t* const> OrdreVerificateurs();
    void AjouterVerificateursTables() override;

protected:
    // Creates and files the registered verifier of each name found on a table of the base.
    void AjouterVerificateursNommes(std::span<const char16_t* const> ANoms);
};

class TVerificateurBaseBrv : public TVerificateurBaseCP {
    TLX_CLASS(TVerificateurBaseBrv, TVerificateurBaseCP)
public:
    using TVerificateurBaseCP::TVerificateurBaseCP;
    // The school tables' verifiers' names, in their order (after the common ones).
    static std::span<const char16_t* const> OrdreVerificateurs();
    void AjouterVerificateursTables() override;
    // The family's rules on three common tables, each added to its table's verifier when that
    // verifier exists (a table without one is skipped alone): to the sent letters' the article
    // rules TVerificateurDestinataireDeLettreEnvoyee then TVerificateurCibleDeLettreEnvoyee, to the
    // sent SMS' TVerificateurDestinataireDeSMSEnvoye then TVerificateurCibleDeSMSEnvoye, to the
    // letterheads' the table rule TVerificateurExistenceEntetePrincipal, which runs once per
    // verification after the table's article rules (each rule as it is built).
    void CompleterVerificateurs() override;
    // The reserved rows others fall back on come first (a correcting run makes a missing one
    // again, so that the rows naming it stay); after a correcting run that changed anything the
    // base is checked again and the last line of the report counts the problems that remain.
    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override;

    // The verifier of a base the server reads: the end-of-read check as the library option
    // netbase.verificationpostlecture says, {OV_AvecMessage} by default, and automatic checks
    // only on the server's own base (number 0) while netbase.affichageTrace is on.
    template <class T = TVerificateurBaseBrv>
    static std::unique_ptr<T> CreerPourServeur(TBaseXi* ABaseXi) {
        std::unique_ptr<T> verificateur = Creer<T>(ABaseXi, VerificationFinLectureDemandee(), OptionsParDefautServeur());
        verificateur->SetVerificationActive(VerificationActiveInitiale(ABaseXi));
        return verificateur;
    }
    static bool VerificationFinLectureDemandee();
    static TypeOptionsVerification OptionsParDefautServeur() { return {OV_AvecMessage}; }
    static bool VerificationActiveInitiale(const TBaseXi* ABaseXi);

protected:
    // The subject without code or label, which courses, teachers, precisions, exemptions and
    // relaxations name when they name no subject: its absence, and when asked, its creation.
    ComPtr<IErreur> VerifierArticlesReserves(bool ACorriger);
    // A new rule of that class name (from the rules' registry); null when it is not built.
    virtual std::unique_ptr<TVerificationUnitaire> CreerRegle(const String& ANom);

private:
    // The verifier of the base's table of that class; null when the base has no such table or
    // the table no verifier.
    TVerificateurTable* VerificateurDeClasse(TClass ATable) const;
    void AjouterReglesArticle(TClass ATable, std::initializer_list<const char16_t*> ANoms);
    void AjouterRegleTable(TClass ATable, const char16_t* ANom);
};
