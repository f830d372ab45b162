#include "services/documents/ServiceFichierExterne.h"

#include "data/persistence/NetBase.h"
#include "data/settings/FluxSerialisable.h"
#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/TransactionXi.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Comparaisons.h"
#include "platform/FileSystem.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/EcritureFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

TLX_CLASS_IMPL(TServiceFichierExterne)
TLX_CLASS_IMPL(TServiceFichierExterneServeur)

namespace {

namespace fs = std::filesystem;

fs::path CheminFichiersExternes(const String& AChemin) {
    return fs::path(CheminSysteme(AChemin));
}

// Writes the whole stream as the file's content for the server's account alone (0600, also over
// a file an older version left open to others): a write that fails leaves the file as it was.
// With AExclusif a file already there is kept. False when the file cannot be written.
bool EcrireFichierExterne(const String& AChemin, TStream& AFlux, bool AExclusif = false) {
    return EcrireContenuFichierExterne(AChemin, AFlux, 0600, false, AExclusif);
}

// What a transaction changed in the store's files, undone when it is rolled back: the rows of
// the external file table go back with the transaction, and their files go back with them (a
// new file was left behind, a replaced content or a deleted file lost, while the row kept its
// old size and checksum). A level that commits hands its changes to the level around it; the
// outermost one's commit forgets them.
constexpr const char16_t* SInfosRollbackFichiersExternes = u"TInfosRollbackFichiersExternes";

class TInfosRollbackFichiersExternes : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackFichiersExternes(ITransactionBase* ANiveau)
        : TInfosTransactionSupplementaire(SInfosRollbackFichiersExternes), FNiveau(ANiveau) {}

    // The level's record, made at its first change; nil outside a transaction or in a simulation.
    static TInfosRollbackFichiersExternes* De(ITransactionBase* ANiveau) {
        if (!ANiveau || ANiveau->EstSimulation()) return nullptr;
        if (auto* infos = dynamic_cast<TInfosRollbackFichiersExternes*>(
                ANiveau->GetInfosSupplementaire(SInfosRollbackFichiersExternes)))
            return infos;
        auto* infos = new TInfosRollbackFichiersExternes(ANiveau);
        TInfosTransactionSupplementaire* liste[1] = {infos};
        ANiveau->AjouterInfosSupplementaires(liste);
        return infos;
    }

    ~TInfosRollbackFichiersExternes() override { OublierGardes(FEtapes); }

    // The file at the path as it is before it changes: its content, or that it is not there. The
    // content is kept as a second link to the file beside it (a write puts a new file at the
    // name, a deletion takes the name only), so that a transaction replacing a school's photos
    // holds none of them in memory; in memory where the folder takes no link.
    void NoterAvantChangement(const fs::path& AChemin) {
        TEtape etape;
        etape.Chemin = AChemin;
        std::error_code erreur;
        const fs::file_status etat = fs::symlink_status(AChemin, erreur);
        etape.Existait = !erreur && fs::exists(etat);
        // A link or a folder at a file's path is nothing the store wrote: it is not put back.
        if (etape.Existait && !fs::is_regular_file(etat)) return;
        if (etape.Existait) {
            const fs::path garde = AChemin.parent_path() / ("." + ToUtf8(TVqFactoryGUID::CreateGUIDHexa()) + ".avant");
            fs::create_hard_link(AChemin, garde, erreur);
            if (!erreur) {
                etape.Garde = garde;
            } else {
                std::ifstream f(AChemin, std::ios::binary);
                etape.Contenu.assign(std::istreambuf_iterator<char>(f), {});
                if (!f.good() && !f.eof()) return;
            }
        }
        FEtapes.push_back(std::move(etape));
    }
    // A file moved from one name to another.
    void NoterRenommage(const fs::path& AAncien, const fs::path& ANouveau) {
        TEtape etape;
        etape.Chemin = ANouveau;
        etape.Ancien = AAncien;
        etape.Renommage = true;
        FEtapes.push_back(std::move(etape));
    }

    void Rollback(bool) override {
        for (auto it = FEtapes.rbegin(); it != FEtapes.rend(); ++it) {
            // One file that cannot be put back does not stop the others.
            try {
                Defaire(*it);
            } catch (...) {
            }
        }
        OublierGardes(FEtapes);
        FEtapes.clear();
    }
    void Commit() override {
        ComPtr<ITransactionBase> parent;
        if (FNiveau) FNiveau->GetParent(parent);
        TInfosRollbackFichiersExternes* englobant = De(parent.get());
        if (englobant)
            englobant->FEtapes.insert(englobant->FEtapes.end(), std::make_move_iterator(FEtapes.begin()),
                                      std::make_move_iterator(FEtapes.end()));
        else
            OublierGardes(FEtapes);
        FEtapes.clear();
    }

private:
    struct TEtape {
        fs::path Chemin;
        fs::path Ancien; // a rename's former name
        fs::path Garde;  // the second link to the former content, when made
        std::string Contenu;
        bool Existait = false;
        bool Renommage = false;
    };

    static void Defaire(const TEtape& AEtape) {
        std::error_code erreur;
        if (AEtape.Renommage) {
            if (fs::exists(fs::symlink_status(AEtape.Ancien, erreur))) return;
            platform::CreatePrivateFolders(AEtape.Ancien.parent_path().string());
            fs::rename(AEtape.Chemin, AEtape.Ancien, erreur);
            return;
        }
        if (!AEtape.Existait) {
            fs::remove(AEtape.Chemin, erreur);
            return;
        }
        platform::CreatePrivateFolders(AEtape.Chemin.parent_path().string());
        if (!AEtape.Garde.empty()) {
            // The name still holds that very content (the change failed before it took the name):
            // nothing to put back, and a rename between two links of one file would leave both.
            if (fs::equivalent(AEtape.Garde, AEtape.Chemin, erreur)) return;
            // Linked again, not moved: an earlier step of the same file may still need it.
            const fs::path retour = AEtape.Chemin.parent_path() /
                                    ("." + ToUtf8(TVqFactoryGUID::CreateGUIDHexa()) + ".retour");
            fs::create_hard_link(AEtape.Garde, retour, erreur);
            if (!erreur) fs::rename(retour, AEtape.Chemin, erreur);
            if (erreur) fs::remove(retour, erreur);
            return;
        }
        platform::ReplaceFileContent(AEtape.Chemin.string(), AEtape.Contenu.data(), AEtape.Contenu.size(), 0600, false);
    }
    static void OublierGardes(std::vector<TEtape>& AEtapes) {
        std::error_code erreur;
        for (TEtape& etape : AEtapes)
            if (!etape.Garde.empty()) {
                fs::remove(etape.Garde, erreur);
                etape.Garde.clear();
            }
    }

    ITransactionBase* FNiveau; // the level that owns the record
    std::vector<TEtape> FEtapes;
};

[[noreturn]] void LeverCreationFichierExterne(const String& AChemin) {
    throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, AChemin, String(u"")));
}

// Creates the folders of a file's path, each new one for the server's account alone (0700, as
// the store's root); raises code 7 with the folder when it cannot.
void CreerRepertoiresFichierExterne(const String& AChemin) {
    const fs::path dossier = CheminFichiersExternes(AChemin).parent_path();
    if (!platform::CreatePrivateFolders(dossier.string()))
        TResultatFichierExterne::Lever(CodeFichierExterneErreurRepertoires, FromUtf8(dossier.string()));
}

// Removes the files of a folder that ANoms does not name (paths relative to ARacine), then
// the sub-folders left without files. Links are removed as files, never followed.
void PurgerRepertoireFichiersExternes(const fs::path& ARacine, const fs::path& ADossier,
                                      const std::set<std::string>& ANoms) {
    std::error_code erreur;
    for (fs::directory_iterator it(ADossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const fs::path chemin = it->path();
        if (it->is_directory(erreur) && !it->is_symlink(erreur)) {
            PurgerRepertoireFichiersExternes(ARacine, chemin, ANoms);
            std::error_code e;
            fs::remove(chemin, e); // only when empty
        } else if (!ANoms.contains(chemin.lexically_relative(ARacine).generic_string())) {
            std::error_code e;
            fs::remove(chemin, e);
        }
    }
}

// Empties a folder, stopping at the first entry that cannot go; the folder stays.
void ViderRepertoireFichiersExternes(const fs::path& ADossier) {
    std::error_code erreur;
    for (fs::directory_iterator it(ADossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        std::error_code e;
        fs::remove_all(it->path(), e);
        if (e) return;
    }
}

} // namespace

TFluxSerialisable* LireFichierExterne(TXiFichierExterne* ATable, uint32_t ANumero) {
    TypeFichierExterne f;
    if (!ATable->TryLireArticle(ANumero, f)) TResultatFichierExterne::Lever(CodeFichierExterneArticleInexistant);
    const String chemin = ATable->CheminComplet(ANumero);
    std::error_code erreur;
    if (chemin.empty() || !fs::is_regular_file(CheminFichiersExternes(chemin), erreur))
        TResultatFichierExterne::Lever(CodeFichierExterneInexistant);
    if (::access(CheminSysteme(chemin).c_str(), R_OK) != 0) TResultatFichierExterne::Lever(CodeFichierExterneUtilise);
    return ATable->ChargerContenu(ANumero);
}

// TServiceFichierExterne ------------------------------------------------------------------------------

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase,
                                               TXiFichierExterne* ATable, IControleBase* AControleBase)
    : TServiceBrivel(AListe, ABase), FTable(ATable), FControleBase(AControleBase) {}

void TServiceFichierExterne::DeclarerProxies() {
    EnregistrerServiceLocal(IServiceFichierExterne::IID);
}

void TServiceFichierExterne::AvantEcritureFichier(const String&, TFluxSerialisable*) {}

String TServiceFichierExterne::RepertoireRollBack() const {
    const String principal = FTable->RepertoirePrincipal();
    return principal.empty() ? String() : FromUtf8((CheminFichiersExternes(principal) / "_SysTransaction").string());
}

void TServiceFichierExterne::NoterAvantChangement(const String& AChemin) {
    IBaseTrans* transactions = BaseXi() ? BaseXi()->GestionnaireTransactions() : nullptr;
    if (!transactions || AChemin.empty()) return;
    ComPtr<ITransactionNetBase> courante;
    transactions->GetTransactionCourante(courante);
    if (auto* infos = TInfosRollbackFichiersExternes::De(courante.get()))
        infos->NoterAvantChangement(CheminFichiersExternes(AChemin));
}

void TServiceFichierExterne::NoterRenommage(const String& AAncien, const String& ANouveau) {
    IBaseTrans* transactions = BaseXi() ? BaseXi()->GestionnaireTransactions() : nullptr;
    if (!transactions) return;
    ComPtr<ITransactionNetBase> courante;
    transactions->GetTransactionCourante(courante);
    if (auto* infos = TInfosRollbackFichiersExternes::De(courante.get()))
        infos->NoterRenommage(CheminFichiersExternes(AAncien), CheminFichiersExternes(ANouveau));
}

String TServiceFichierExterne::CheminDe(uint32_t AGenre, const String& ANomRelatif) const {
    return CheminFichierExterneDansRacine(FTable->GetRepertoireRacine(AGenre), ANomRelatif);
}

String TServiceFichierExterne::CheminDemande(uint32_t AGenre, const String& ANomRelatif) const {
    const String chemin = CheminDe(AGenre, ANomRelatif);
    if (chemin.empty()) LeverContexteIncorrect();
    return chemin;
}

std::unique_ptr<TFluxSerialisable> TServiceFichierExterne::ContenuAvantChangement(uint32_t ANumero) {
    if (!FControleBase || FControleBase->GetJournalActif()) return nullptr;
    try {
        return std::unique_ptr<TFluxSerialisable>(FTable->ChargerContenu(ANumero));
    } catch (...) {
        return nullptr;
    }
}

void TServiceFichierExterne::SauverCopieRollBack(uint32_t ANumero, TFluxSerialisable* AContenu) {
    const String dossier = RepertoireRollBack();
    if (!AContenu || dossier.empty()) return;
    platform::CreatePrivateFolders(CheminFichiersExternes(dossier).string());
    const String copie = FromUtf8((CheminFichiersExternes(dossier) / std::to_string(FTable->IdentDeNumero(ANumero))).string());
    // The oldest content stays: an existing copy is never replaced.
    EcrireFichierExterne(copie, *AContenu, true);
}

void TServiceFichierExterne::CreerEnregistrement(const String& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                                 const String& ACheckSum, uint32_t& ANumeroCree) {
    CheminDemande(AGenre, ANomFichierRelatif);
    // Another record's file under another spelling: refused as the key refuses its own spelling,
    // before a creation writes over that record's file.
    if (FTable->NumeroDuFichierEquivalent(AGenre, ANomFichierRelatif) != 0) throw EExceptionCreationImpossible(FTable);
    TypeFichierExterne f;
    FTable->RemplirArticleDefaut(f);
    f.Genre = AGenre;
    f.CheminRelatif = ANomFichierRelatif;
    f.Taille = ATaille;
    f.Checksum = ACheckSum;
    ANumeroCree = FTable->CreerArticle(f);
}

void TServiceFichierExterne::CreerFichier(const String& ANomFichierRelatif, uint32_t AGenre,
                                          TFluxSerialisable* AStream, uint32_t& ANumeroCree) {
    if (!AStream) LeverContexteIncorrect();
    const String chemin = CheminDemande(AGenre, ANomFichierRelatif);
    AvantEcritureFichier(ANomFichierRelatif, AStream);
    EnTransaction([&] {
        CreerEnregistrement(ANomFichierRelatif, AGenre, AStream->Size(), TXiFichierExterne::Checksum(*AStream),
                            ANumeroCree);
        CreerRepertoiresFichierExterne(chemin);
        NoterAvantChangement(chemin);
        if (!EcrireFichierExterne(chemin, *AStream)) LeverCreationFichierExterne(chemin);
    });
}

void TServiceFichierExterne::CreerEnregistrementFichier(const String& ANomFichierRelatif, uint32_t AGenre,
                                                        TFluxSerialisable* AStream, uint32_t& ANumeroCree) {
    const String chemin = CheminDemande(AGenre, ANomFichierRelatif);
    std::error_code erreur;
    if (!fs::exists(CheminFichiersExternes(chemin), erreur)) return;
    if (!AStream) LeverContexteIncorrect();
    AvantEcritureFichier(ANomFichierRelatif, AStream);
    EnTransaction([&] {
        CreerEnregistrement(ANomFichierRelatif, AGenre, AStream->Size(), TXiFichierExterne::Checksum(*AStream),
                            ANumeroCree);
    });
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t ANumeroFichierExterne, const String& ANomFichierRelatif) {
    TypeFichierExterne f;
    if (!FTable->TryLireArticle(ANumeroFichierExterne, f)) LeverArticleInexistant(FTable);
    const String nouveau = CheminDemande(f.Genre, ANomFichierRelatif);
    // A record never takes another's file: the rename would find it on disk, but a record whose
    // file is missing would be given it.
    if (FTable->NumeroDuFichierEquivalent(f.Genre, ANomFichierRelatif, ANumeroFichierExterne) != 0)
        throw EExceptionModificationImpossible();
    std::unique_ptr<TFluxSerialisable> contenu;
    EnTransaction([&] {
        contenu = ContenuAvantChangement(ANumeroFichierExterne);
        const String ancien = CheminDe(f.Genre, f.CheminRelatif);
        f.CheminRelatif = ANomFichierRelatif;
        FTable->ModifierArticle(ANumeroFichierExterne, f);
        // The same file under its own name (a label saved unchanged): nothing to move.
        if (!ancien.empty() && ancien == nouveau) return;
        std::error_code erreur;
        if (ancien.empty() || fs::exists(CheminFichiersExternes(nouveau), erreur))
            TResultatFichierExterne::Lever(CodeFichierExterneErreurRenommage);
        fs::rename(CheminFichiersExternes(ancien), CheminFichiersExternes(nouveau), erreur);
        if (erreur) TResultatFichierExterne::Lever(CodeFichierExterneErreurRenommage);
        NoterRenommage(ancien, nouveau);
    });
    SauverCopieRollBack(ANumeroFichierExterne, contenu.get());
}

void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                                             bool AFichierPhysiqueSeulement) {
    TypeFichierExterne f;
    if (!FTable->TryLireArticle(ANumeroFichierExterne, f)) LeverArticleInexistant(FTable);
    if (!AStream) LeverContexteIncorrect();
    AvantEcritureFichier(f.CheminRelatif, AStream);
    std::unique_ptr<TFluxSerialisable> contenu;
    if (!AFichierPhysiqueSeulement) contenu = ContenuAvantChangement(ANumeroFichierExterne);
    const String chemin = CheminDe(f.Genre, f.CheminRelatif);
    if (chemin.empty()) TResultatFichierExterne::Lever(CodeFichierExterneErreurRepertoires, f.CheminRelatif);
    CreerRepertoiresFichierExterne(chemin);
    NoterAvantChangement(chemin);
    if (!EcrireFichierExterne(chemin, *AStream)) LeverCreationFichierExterne(chemin);
    if (AFichierPhysiqueSeulement) return;
    f.Taille = AStream->Size();
    f.Checksum = TXiFichierExterne::Checksum(*AStream);
    FTable->ModifierArticle(ANumeroFichierExterne, f);
    SauverCopieRollBack(ANumeroFichierExterne, contenu.get());
}

bool TServiceFichierExterne::ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) {
    TypeFichierExterne f;
    if (!AStream || !FTable->TryLireArticle(ANumeroFichierExterne, f)) LeverArticleInexistant(FTable);
    AStream->SetPosition(0);
    f.Taille = AStream->Size();
    f.Checksum = TXiFichierExterne::Checksum(*AStream);
    FTable->ModifierArticle(ANumeroFichierExterne, f);
    return true;
}

bool TServiceFichierExterne::RenommerFichierPhysique(const String& AAncienFichierRelatif,
                                                     const String& ANouveauFichierRelatif, uint32_t AGenre) {
    const String ancien = CheminDemande(AGenre, AAncienFichierRelatif);
    const String nouveau = CheminDemande(AGenre, ANouveauFichierRelatif);
    std::error_code erreur;
    // The system's move: no folder created, no file replaced.
    if (fs::exists(CheminFichiersExternes(nouveau), erreur)) return false;
    fs::rename(CheminFichiersExternes(ancien), CheminFichiersExternes(nouveau), erreur);
    if (erreur) return false;
    NoterRenommage(ancien, nouveau);
    return true;
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) {
    TypeFichierExterne f;
    if (!FTable->TryLireArticle(ANumeroFichierExterne, f)) return;
    f.Taille = 0;
    f.Checksum.clear();
    FTable->ModifierArticle(ANumeroFichierExterne, f);
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) {
    TypeFichierExterne f;
    if (!FTable->TryLireArticle(ANumeroFichierExterne, f)) LeverArticleInexistant(FTable);
    // A record that a row still names is refused by the table's deletion: refused before its file
    // leaves the disk, so that the row keeps a file to serve.
    if (FTable->ArticleReference(ANumeroFichierExterne))
        throw EExceptionReferencementArticleSurSuppression(FTable, ANumeroFichierExterne);
    const String chemin = CheminDe(f.Genre, f.CheminRelatif);
    std::unique_ptr<TFluxSerialisable> contenu;
    EnTransaction([&] {
        contenu = ContenuAvantChangement(ANumeroFichierExterne);
        if (chemin.empty()) TResultatFichierExterne::Lever(CodeFichierExterneErreurSuppression);
        std::error_code erreur;
        const fs::path p = CheminFichiersExternes(chemin);
        NoterAvantChangement(chemin);
        const bool supprime = fs::remove(p, erreur) && !erreur;
        if (!supprime && !(AAccepteFichierPhysiqueAbsent && !fs::exists(fs::symlink_status(p, erreur))))
            TResultatFichierExterne::Lever(CodeFichierExterneErreurSuppression);
    });
    SauverCopieRollBack(ANumeroFichierExterne, contenu.get());
    FTable->Supprimer(ANumeroFichierExterne);
}

bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) {
    if (!FTable->Existe(ANumeroFichierExterne)) return false;
    const String chemin = FTable->CheminComplet(ANumeroFichierExterne);
    if (chemin.empty()) return false;
    NoterAvantChangement(chemin);
    std::error_code erreur;
    return fs::remove(CheminFichiersExternes(chemin), erreur) && !erreur;
}

void TServiceFichierExterne::SupprimerArticle(uint32_t ANumeroFichierExterne) {
    if (!FTable->Existe(ANumeroFichierExterne)) LeverArticleInexistant(FTable);
    FTable->Supprimer(ANumeroFichierExterne);
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
    for (TInfosGenreFichierExterne* genre : FTable->GenresFichiersExternes()) {
        if (!genre->Options.Contains(OGFEX_ASynchroniser) || !genre->Options.Contains(OGFEX_SuppressionFichiersObsoletes))
            continue;
        const String racine = genre->RepertoireRacine();
        if (racine.empty()) continue;
        std::set<std::string> noms;
        for (uint32_t n : FTable->NumerosDuGenre(genre->Genre)) {
            TypeFichierExterne f;
            FTable->LireArticle(n, f);
            const String nom = NomRelatifFichierExterneNormalise(f.CheminRelatif);
            if (!nom.empty()) noms.insert(ToUtf8(nom));
        }
        std::error_code erreur;
        const fs::path dossier = fs::weakly_canonical(CheminFichiersExternes(racine), erreur);
        if (!erreur && fs::is_directory(dossier, erreur)) PurgerRepertoireFichiersExternes(dossier, dossier, noms);
    }
}

void TServiceFichierExterne::SupprimerRollBackInformations() {
    const String dossier = RepertoireRollBack();
    std::error_code erreur;
    if (!dossier.empty() && fs::is_directory(CheminFichiersExternes(dossier), erreur))
        ViderRepertoireFichiersExternes(CheminFichiersExternes(dossier));
}

void TServiceFichierExterne::RollBack() {
    const String dossier = RepertoireRollBack();
    std::error_code erreur;
    if (dossier.empty() || !fs::is_directory(CheminFichiersExternes(dossier), erreur)) return;
    for (fs::directory_iterator it(CheminFichiersExternes(dossier), erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        try {
            if (!it->is_regular_file()) continue;
            const std::string nom = it->path().filename().string();
            if (nom.empty() || nom.find_first_not_of("0123456789") != std::string::npos || nom.size() > 10) continue;
            const uint32_t numero = FTable->NumeroDeIdent(uint32_t(std::stoul(nom)));
            if (numero == 0) continue;
            TFluxSerialisable copie;
            copie.LoadFromFile(FromUtf8(it->path().string()));
            ModifierFichier(numero, &copie, true);
        } catch (...) {
            // One copy that cannot be put back does not stop the others.
        }
    }
    SupprimerRollBackInformations();
}

void TServiceFichierExterne::GetStreamFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    AStream = LireFichierExterne(FTable, ANumeroFichierExterne);
}

// TServiceFichierExterneServeur -----------------------------------------------------------------------

TServiceFichierExterneServeur::TServiceFichierExterneServeur(TListeProxiesServicesInvocables* AListe,
                                                             TBaseXiBrv* ABase, TXiFichierExterne* ATable)
    : TServiceBrivel(AListe, ABase), FTable(ATable) {}

void TServiceFichierExterneServeur::DeclarerProxies() {
    EnregistrerService(IServiceFichierExterneServeur::Declaration(), -1, {{u"GetStreamFichierServeur", u"ANumeroFichierExterne", FTable}},
                       {{u"GetStreamFichierServeur", AS_AutoriseDetenteur}});
}

void TServiceFichierExterneServeur::GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    AStream = LireFichierExterne(FTable, ANumeroFichierExterne);
}
