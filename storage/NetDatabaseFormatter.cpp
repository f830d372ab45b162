#include "storage/NetDatabaseFormatter.h"

#include "data/persistence/CommandeModification.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "storage/SqueletteNetFichier.h"

#include <cstring>

TLX_CLASS_IMPL(TNetDatabaseFormatter)
TLX_CLASS_IMPL(TCustomNetDataBaseFormatterBrv)
TLX_CLASS_IMPL(TCustomNetDataBaseFormatterTlx)
TLX_CLASS_IMPL(TCustomNetDataBaseFormatterVrt)
TLX_CLASS_IMPL(TNetFormatterBrv22)
TLX_CLASS_IMPL(TWinFormatterTlx16)
TLX_CLASS_IMPL(TWinFormatterTlx15)
TLX_CLASS_IMPL(TWinFormatterTlx14)
TLX_CLASS_IMPL(TVrtFormatterVRTMonoFichier)
TLX_CLASS_IMPL(TListeNetFormatterClassBrv)

using namespace net_database_messages;

namespace {
[[noreturn]] void EchecLecture(const String& ATexte) {
    throw EExceptionLectureStream(NouvelleErreur(ATexte).get());
}
} // namespace

TEncoding* EncodageVariante(bool AAnsi) {
    return AAnsi ? TEncoding::Default() : TEncoding::UTF8();
}

IFichierNetBaseSections* TNetDatabaseFormatter::Sections() {
    return Fichier() ? Supports<IFichierNetBaseSections>(Fichier()).get() : nullptr;
}

TNetBase* TNetDatabaseFormatter::NetBase() {
    IFichierNetBaseSections* sections = Sections();
    return sections ? sections->GetNetBase() : nullptr;
}

TypeVersion TNetDatabaseFormatter::VersionDeEntete(const TypeEnteteNetFichier& AEntete) {
    const TypeNetVersion& v = AEntete.VersionBase;
    TypeVersion version{uint8_t(v.NoVersion), uint8_t(v.NoSousVersion), uint8_t(v.NoRelease),
                        uint8_t(v.NoSousRelease)};
    version.NomApplication = v.NomApplication.LongueurValide() ? v.NomApplication.EnChaine() : String();
    return version;
}

// Reading ------------------------------------------------------------------------------------------

void TNetDatabaseFormatter::LireEnteteFichier(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TStream* flux = GetStream();
    const String nomFichier = Fichier() ? Fichier()->GetNom() : String();
    const String erreur = Format(SLireEnteteErreur, nomFichier);
    FNombreNetDonneesLues = 0;
    FSectionsCoupees = 0;
    if (flux->Read(&FEnteteFichier, sizeof FEnteteFichier) != int32_t(sizeof FEnteteFichier)) EchecLecture(erreur);
    FEnteteBase = TypeEnteteNetBase{};
    if (GestionEnteteNetBase()) {
        if (FEnteteFichier.VersionFichier == 1 && FEnteteFichier.SousVersionFichier == 0) {
            if (flux->Read(&FEnteteBase.NombreNetDonnees, 4) != 4) EchecLecture(erreur);
        } else if (flux->Read(&FEnteteBase, sizeof FEnteteBase) != int32_t(sizeof FEnteteBase)) {
            EchecLecture(erreur);
        }
    }
    TNetBase* base = FConstructeur ? nullptr : NetBase();
    if (FConstructeur) FConstructeur->GererEnteteFichier(FEnteteFichier, GestionEnteteNetBase(), FEnteteBase);
    if (base) {
        base->SetIdentifiantBase(FEnteteBase.IdentifiantBase.LongueurValide() ? FEnteteBase.IdentifiantBase.EnChaine()
                                                                              : String());
        base->SetVersion(VersionDeEntete(FEnteteFichier), true);
    }
    const int64_t marque = flux->Position();
    String marqueur;
    ReadString(marqueur);
    if (marqueur != SMarqueurParametres) EchecLecture(erreur);
    int32_t taille = 0;
    ReadInteger(taille);
    const int64_t debut = flux->Position();
    if (taille < 0 || taille > flux->Size() - debut) EchecLecture(erreur);
    if (FConstructeur)
        FConstructeur->GererParametresBase(this, taille, debut - marque, marque);
    else if (IFichierNetBaseSections* sections = Sections())
        sections->LireParametres(this, AResultat);
    if (flux->Position() != debut + taille) EchecLecture(erreur);
}

bool TNetDatabaseFormatter::DonneeSuivante() {
    if (EstDebutSection(SMarqueurDonnee)) return true;
    if (GestionEnteteNetBase() && FNombreNetDonneesLues != FEnteteBase.NombreNetDonnees)
        EchecLecture(SNombreTablesLues);
    return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) {
    ANetDonnee = nullptr;
    AResultat = nullptr;
    TStream* flux = GetStream();
    const int64_t entete = flux->Position();
    String nom, classe;
    ReadString(nom);
    ReadString(classe);
    int32_t taille = 0;
    ReadInteger(taille);
    const int64_t debut = flux->Position();
    if (taille < 0 || taille > flux->Size() - debut) EchecLecture(Format(SDifferenceTaille, nom));
    ++FNombreNetDonneesLues;
    if (FConstructeur) {
        FConstructeur->GererNetDonnee(this, nom, taille, debut - entete, entete);
        return;
    }
    TNetBase* base = NetBase();
    TCustomNetDonnee* donnee = base ? base->GetNetDonneeParNom(nom) : nullptr;
    if (!donnee) {
        AResultat = NouvelAvertissement(Format(SDonneeInconnue, nom));
        flux->SetPosition(debut + taille);
        return;
    }
    // The block reads its section alone: a memory stream (the whole read's) is seen through a
    // view that ends where the section does, so that a block that runs short never reads the
    // next section's bytes as its own.
    auto* memoire = dynamic_cast<TCustomMemoryStream*>(flux);
    std::unique_ptr<TPointerStream> vue;
    std::unique_ptr<TNetFormatter> lecteur;
    if (memoire) {
        vue = std::make_unique<TPointerStream>(memoire->Memory(), debut + taille);
        vue->SetPosition(debut);
        TBinaryFormatter physique(GetEncoding(), true, vue.get(), false);
        lecteur = CreerSurFormatter(ClasseNetFormatter(), &physique);
        lecteur->SetContexte(GetContexte().get());
    }
    try {
        donnee->Deserialiser(lecteur ? static_cast<IFormatter*>(lecteur.get()) : this, &TFSComplet::ClassInfo);
    } catch (const EExceptionDeserializationNetDonnee& e) {
        AResultat = e.Resultat();
    } catch (const Exception& e) {
        if (!vue || !GarderLignesSectionCoupee(donnee, nom, vue.get(), debut, e, AResultat)) throw;
        vue->SetPosition(debut + taille);
    }
    if (vue) flux->SetPosition(vue->Position());
    if (flux->Position() != debut + taille) EchecLecture(Format(SDifferenceTaille, nom));
    ANetDonnee = donnee;
}

bool TNetDatabaseFormatter::GarderLignesSectionCoupee(TCustomNetDonnee* ADonnee, const String& ANom,
                                                      TPointerStream* ASection, int64_t ADebut, const Exception& AErreur,
                                                      ComPtr<IResultat>& AResultat) {
    // Only a base read from its own file keeps them: a base sent to replace the one in service,
    // or read by a client, is refused whole, and the one in service stays as it is.
    TNetBase* base = NetBase();
    if (!GardeTablesCoupees() || !base || base->EtatInclus(etats_netbase::LectureFlux)) return false;
    // The read ran out of the section's bytes (the position left at its end, or the stream's
    // read error when a count asked for more than remains); bytes it could not take, an abandon
    // or what is no read failure goes on as it came.
    const bool lecture = dynamic_cast<const EExceptionLectureFichier*>(&AErreur) ||
                         dynamic_cast<const EExceptionLectureStream*>(&AErreur) ||
                         dynamic_cast<const EReadError*>(&AErreur);
    const bool epuisee = ASection->Position() >= ASection->Size() || AErreur.Message() == rtl_messages::SReadError;
    if (!lecture || !epuisee) return false;
    auto* table = dynamic_cast<TNetXi*>(ADonnee);
    // The table's header (ident counter, then count) read whole: the idents handed out stay
    // above every ident the section held, read or not.
    int32_t annonces = -1;
    if (ASection->Size() - ADebut >= 8)
        std::memcpy(&annonces, static_cast<const uint8_t*>(ASection->Memory()) + ADebut + 4, 4);
    if (!lecture || !table || !table->Table() || annonces < 0) return false;
    const int32_t gardes = int32_t(table->Table()->NombreArticles());
    // One report that names the table, as the event journal shows each report alone.
    AResultat = NouvelleErreur(Format(SSectionCoupee, ANom, gardes, annonces, AErreur.Message()));
    // What the failed read left undone: the table's initial rows and its post-read converters.
    ComPtr<IResultat> suite;
    ADonnee->TraiterPostLecture(suite);
    AjouterResultatSous(AResultat, suite.get(), String());
    ++FSectionsCoupees;
    return true;
}

bool TNetDatabaseFormatter::CommandeSuivante() {
    return EstDebutSection(net_formatter_messages::SMarqueurCommande);
}

void TNetDatabaseFormatter::LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                                         ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FConstructeur) {
        LireSectionCommande(ACommande);
        return;
    }
    ACommande.reset();
    TStream* flux = GetStream();
    const int64_t entete = flux->Position();
    int32_t taille = 0;
    ReadInteger(taille);
    if (taille < 0 || taille > flux->Size() - flux->Position())
        EchecLecture(Format(net_formatter_messages::SLireCommandeErreurChargement, Fichier() ? Fichier()->GetNom() : String()));
    FConstructeur->GererCommande(this, taille, 4, entete);
}

int32_t TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) {
    TStream* flux = GetStream();
    const int64_t position = flux->Position();
    TypeEnteteNetFichier entete{};
    flux->SetPosition(0);
    const bool lu = flux->Read(&entete, sizeof entete) == int32_t(sizeof entete);
    flux->SetPosition(position);
    if (!lu) return -1;
    AVersion = VersionDeEntete(entete);
    AProduit = ProduitFormat();
    return 1;
}

// Writing ------------------------------------------------------------------------------------------

void TNetDatabaseFormatter::EcrireOuEchouer(const void* AOctets, int32_t ATaille) {
    const String nom = Fichier() ? Fichier()->GetNom() : String();
    try {
        if (GetStream()->Write(AOctets, ATaille) == ATaille) return;
    } catch (const Exception&) {
    }
    throw EExceptionEcritureFichier(NouvelleErreur(Format(SEcritureEntete, nom)).get());
}

void TNetDatabaseFormatter::EcrireChaineOuEchouer(const String& ATexte) {
    const TBytes octets = GetEncoding()->GetBytes(ATexte);
    const int32_t n = int32_t(octets.size());
    EcrireOuEchouer(&n, 4);
    if (n) EcrireOuEchouer(octets.data(), n);
}

int64_t TNetDatabaseFormatter::DebuterTaille() {
    const int64_t position = GetStream()->Position() + (FFenetre ? FFenetre->Debut : 0);
    const int32_t zero = 0;
    EcrireOuEchouer(&zero, 4);
    return position;
}

void TNetDatabaseFormatter::TerminerTaille(int64_t APosition) {
    TStream* flux = GetStream();
    const int64_t debut = FFenetre ? FFenetre->Debut : 0;
    const int64_t fin = flux->Position();
    const int64_t taille = fin + debut - APosition - 4;
    auto echec = [&] {
        const String nom = Fichier() ? Fichier()->GetNom() : String();
        throw EExceptionEcritureFichier(NouvelleErreur(Format(SEcritureEntete, nom)).get());
    };
    if (taille > INT32_MAX) echec();
    const int32_t valeur = int32_t(taille);
    if (APosition < debut) {
        // Already on its way to the file.
        FFenetre->Differees.emplace_back(APosition, valeur);
        return;
    }
    if (flux->Seek(APosition - debut, soBeginning) != APosition - debut) echec();
    EcrireOuEchouer(&valeur, 4);
    flux->Seek(fin, soBeginning);
}

void TNetDatabaseFormatter::EcrireEnteteFichier(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TNetBase* base = NetBase();
    FEnteteFichier = TypeEnteteNetFichier{};
    FEnteteFichier.Signature = Signature();
    FEnteteFichier.VersionFichier = 1;
    FEnteteFichier.SousVersionFichier = 1;
    if (base) {
        const TypeVersion version = base->GetVersionProgramme();
        auto numero = [&](size_t i) { return i < version.Numeros.size() ? uint32_t(version.Numeros[i]) : 0u; };
        TypeNetVersion& v = FEnteteFichier.VersionBase;
        v.NomApplication = TypeChaineCourteAnsi<255>(version.NomApplication);
        v.NoVersion = numero(0);
        v.NoSousVersion = numero(1);
        v.NoRelease = numero(2);
        v.NoSousRelease = numero(3);
    }
    EcrireOuEchouer(&FEnteteFichier, sizeof FEnteteFichier);
    if (GestionEnteteNetBase()) {
        FEnteteBase = TypeEnteteNetBase{};
        IFichierNetBaseSections* sections = Sections();
        FEnteteBase.NombreNetDonnees = sections ? sections->NombreNetDonneesEnregistrees() : 0;
        if (base) FEnteteBase.IdentifiantBase = TypeChaineCourteAnsi<38>(base->GetIdentifiantBase());
        EcrireOuEchouer(&FEnteteBase, sizeof FEnteteBase);
    }
    EcrireChaineOuEchouer(SMarqueurParametres);
    const int64_t position = DebuterTaille();
    try {
        if (IFichierNetBaseSections* sections = Sections()) sections->EcrireParametres(this, AResultat);
    } catch (...) {
        TerminerTaille(position);
        throw;
    }
    TerminerTaille(position);
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    EcrireChaineOuEchouer(SMarqueurDonnee);
    EcrireChaineOuEchouer(ANetDonnee->NomDonnee());
    EcrireChaineOuEchouer(ANetDonnee->ClassName());
    const int64_t position = DebuterTaille();
    try {
        ANetDonnee->Serialiser(this, &TFSComplet::ClassInfo);
    } catch (const EExceptionSerializationNetDonnee& e) {
        AResultat = e.Resultat();
    } catch (...) {
        TerminerTaille(position);
        throw;
    }
    TerminerTaille(position);
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    EcrireSectionCommande(ACommande);
}

bool TNetDatabaseFormatter::CopierSansNetDonnees(const std::vector<String>& AExclus, TStream* ADestination) {
    try {
        const std::unique_ptr<TSqueletteNetFichier> squelette = ConstruireSquelette(this, nullptr);
        TBinaryFormatter destination(GetEncoding(), true, ADestination, false);
        EcrireCopiePartielle(this, *squelette, &destination, AExclus);
        return true;
    } catch (const Exception&) {
        return false;
    }
}
