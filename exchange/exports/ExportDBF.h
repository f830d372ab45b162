#pragma once
// The client of the maker's hosting web service for the marks product: SOAP 1.1 over HTTP(S),
// document/literal, UTF-8, on the host's HTTP client with its answer cap. The service's
// namespace is the placeholder one ("http://tempuri.org/"); each call's SOAPAction is it
// followed by "IDbfFileUploaderWcfService/" and the operation.
//
//     Echo(value) -> EchoResult                                   the service answers
//     WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(workingDataBaseFullPath)
//         -> CheminCompletBaseCouranteServeur, CheminCompletBaseTravailDifferentBaseCouranteServeur
//     Upload(data: CheminCompletBaseTravail, Fichiers (base64), HashMD5, NbFichiersDsZip,
//            NomFichierZip, TailleFichiers)                       ExtensionXml never written
//
// The Basic credentials (user and password upper-cased) go only over HTTPS and only to the
// maker's host (setting HoteEditeur): any other address is called without them. An answer
// longer than TailleMaxReponse is cut and reported. A SOAP fault naming one of the service's
// fault classes is raised as EFauteServiceVarenta with that class name.

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "server/application/MajLogicielSW.h"
#include "exchange/exports/FluxImportExport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// An HTTP status other than 200 without a fault of the service.
class ESOAPHTTPException : public Exception {
    TLX_EXCEPTION(ESOAPHTTPException, Exception)
public:
    ESOAPHTTPException(int32_t AStatut, const String& AMessage) : Exception(AMessage), FStatut(AStatut) {}
    int32_t Statut() const { return FStatut; }

private:
    int32_t FStatut;
};

// A fault of the service: Classe is the fault class its detail names ("FileSizeFaultException"...).
class EFauteServiceVarenta : public Exception {
    TLX_EXCEPTION(EFauteServiceVarenta, Exception)
public:
    EFauteServiceVarenta(const String& AClasse, const String& AMessage) : Exception(AMessage), Classe(AClasse) {}
    String Classe;
};

class TExportDBF {
public:
    // Settings: the maker's host, the sole receiver of the credentials; the service's address
    // (the driver's default); the site named in the diagnosis; the answer cap.
    static String HoteEditeur;
    static String AdresseServiceParDefaut;
    static String SiteEditeur;
    static size_t TailleMaxReponse;
    // What the report asks of the machine when the service does not answer (tests put others).
    static TSondesConnexion Sondes;

    explicit TExportDBF(const String& AAdresseServiceWeb);

    // Echo of "Serveur_Actif" answered as such.
    bool ServeurActif();
    // True when the service holds no base yet or holds the working base.
    bool LExportConcerneLaBaseCourante();
    // The zip uploaded; False, nothing sent, for an empty stream.
    bool EnvoiFlux(TMemoryStream& AZip);
    // The report of the run (AException: its failure, or null); sets FCodeStatut. Without a
    // failure the service is asked again only when no zip was received: an upload that went
    // through stays a success whatever that extra call would meet; without one the run failed,
    // the report saying why the service is silent, or that nothing was sent when it answers.
    String ConstruitMessageIntelligible(const Exception* AException);
    // FAuthentification := "Authorization: Basic " and the Base64 of the upper-cased
    // "user:password" in the ANSI code page.
    void ConstruireAuthentification();
    // The credentials go to that address.
    static bool AdresseRecoitIdentifiants(const String& AAdresse);
    // Why the service did not answer, tried in order: no network, the maker's site not known to
    // the name server, the service reached but the call failed, or the service unavailable.
    String CauseSansReponse() const;

    String FAdresseServiceWeb;
    String FUserName;
    String FPassword;
    uint32_t FNbFichiersZippes = 0;
    String FNomFichier;
    String FCheminCompletBaseLastExport;
    String FCheminCompletBaseDeTravail;
    uint32_t FCodeStatut = 0;
    String FAuthentification;

private:
    bool FZipRecu = false; // set once the service has taken the upload
    // The body of the answer's element of the operation's result; raises on failure.
    std::string Appeler(const char16_t* AOperation, const std::string& AContenu);
    // The same for a body already wrapped in its envelope.
    std::string AppelerEnveloppe(const char16_t* AOperation, const TBytes& AEnveloppe);
};

// The flows of one run zipped in memory, each entry deflated under its own name.
class TExportZip {
public:
    TExportZip();
    ~TExportZip();
    void AjouterDonnee(const String& ANom, TStream& AContenu);
    // The complete archive.
    TMemoryStream& Flux();
    int32_t NombreFichiers() const;

private:
    std::vector<std::pair<String, std::string>> FEntrees; // name, content as added
    std::unique_ptr<TMemoryStream> FStream;
    bool FAJour = false;
};
class TExportVarenta : public TExportZip {};

// The flows as one zip archive, each under its own name, deflated, written over AZip. Raises on
// failure.
void ZipperFlux(ICollectionFluxImportExport& AFlux, TMemoryStream& AZip);
