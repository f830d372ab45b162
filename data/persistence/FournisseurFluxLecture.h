#pragma once
// Read-stream providers: every read of a base works on the whole file in memory, a copy or
// bytes lent in place (a file on disk, or a received stream's temporary file, mapped
// read-only). Preparer lends the base file a
// TFichierReseau over it, Restaurer gives the file back its own and frees the copy or view:
//
//     fournisseur->Preparer(fichier);      // fichier->GetFichierReseau() is the copy
//     fichier->LireTout(...);
//     fournisseur->Restaurer(fichier);

#include "foundation/objects/ObjetInterfacable.h"
#include "platform/Memoire.h"

#include <memory>

class TBinaryFormatterWithSize;
class TFichierReseau;
class TMemoryStream;
class TStream;
struct IFichierNetBase;

// A stream that can lend a run of its bytes in place, read-only, rather than have them copied.
struct IFluxPretable {
    // The ATaille bytes from APosition, readable while AGarde is held and the stream left
    // unchanged; null (AGarde untouched) when the stream cannot lend them.
    virtual const void* PreterOctets(int64_t APosition, int64_t ATaille, std::shared_ptr<void>& AGarde) = 0;

protected:
    ~IFluxPretable() = default;
};

// Bytes lent to a read: a mapped file, or a run of a stream kept readable by its guard.
struct TOctetsPretes {
    const void* Adresse = nullptr;
    int64_t Taille = 0;
    platform::TVueFichier Vue;
    std::shared_ptr<void> Garde;
    void Liberer() {
        Adresse = nullptr;
        Taille = 0;
        Garde.reset();
        Vue.Fermer();
    }
};

struct IFournisseurFluxLecture : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9D8C2F1C-8C9D-4605-9FC1-1A874942EE6A}");
    virtual void Preparer(IFichierNetBase* AFichier) = 0;
    virtual void Restaurer(IFichierNetBase* AFichier) = 0;
};

// Reference-counted.
class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
    TLX_CLASS(TFournisseurFluxLecture, TObjetInterfacable)
    TLX_INTERFACES(IFournisseurFluxLecture)
public:
    TFournisseurFluxLecture();
    ~TFournisseurFluxLecture() override;

    void Preparer(IFichierNetBase* AFichier) override;
    // Nothing when no copy was lent.
    void Restaurer(IFichierNetBase* AFichier) override;

protected:
    // Lends the bytes to read instead of copying them, when it can; false: Remplir copies them.
    virtual bool Projeter(IFichierNetBase* /*AFichier*/, TOctetsPretes& /*AOctets*/) { return false; }
    // Fills the copy.
    virtual void Remplir(IFichierNetBase* AFichier, TMemoryStream* AFlux) = 0;

private:
    TFichierReseau* FFichierReseauFichier = nullptr; // the file's own, given back
    TOctetsPretes FPretes; // declared first: they outlive the stream over them
    std::unique_ptr<TFichierReseau> FCopie;
};

// The whole content of the file that the base holds open (locked): mapped when the file is one
// on disk (the base's lock keeps other writers away while it is read; only a torn journal end
// is cut off, after its bytes were read), else copied.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
    TLX_CLASS(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)
protected:
    bool Projeter(IFichierNetBase* AFichier, TOctetsPretes& AOctets) override;
    // Raises EExceptionLectureFichier "Fichier %s non verrouillé" when the file holds no open
    // file, and EExceptionLectureFichier when fewer bytes are copied than the file holds.
    void Remplir(IFichierNetBase* AFichier, TMemoryStream* AFlux) override;
};

// The content is one size-prefixed stream read from a sized formatter (a base sent whole): lent
// in place when the formatter's stream holds its bytes in memory or can lend them
// (IFluxPretable), the stream then left just past them; else copied.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
    TLX_CLASS(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)
public:
    // The formatter is not owned.
    explicit TFournisseurFluxLectureFluxAgglomere(TBinaryFormatterWithSize* AFormateur)
        : FFormateur(AFormateur) {}

protected:
    bool Projeter(IFichierNetBase* AFichier, TOctetsPretes& AOctets) override;
    void Remplir(IFichierNetBase* AFichier, TMemoryStream* AFlux) override;

private:
    TBinaryFormatterWithSize* FFormateur;
};

// A read of the calling thread that goes through a mapped file (a provider's, between Preparer
// and Restaurer) is done with its bytes before AAdresse: the view lets go of their pages and
// maps the next ones (platform::TVueFichier::Avancer), a few MiB at a time. Nothing for any
// other address.
void LectureAvancee(const void* AAdresse);

// The size-prefixed content at the stream's position (int32 n, n bytes), lent in place when the
// stream holds it in memory or can lend it, the stream then left just past it; false, the
// stream where it was, otherwise (or for an empty or overlong content).
bool PreterContenuTaille(TStream* AFlux, TOctetsPretes& AOctets);

namespace fournisseur_flux_messages {
inline constexpr const char16_t* SFichierNonVerrouille = u"Fichier %s non verrouillé";
} // namespace fournisseur_flux_messages
