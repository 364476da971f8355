/*
 * Describes the sample types to the reflection system, which reads, writes and checks their fields
 * by the names given here, and defines the two methods through which the samples take part in
 * loading.
 */
#include "engine/assets/Samples.h"

namespace Samples {

DESCRIBE_ENUM(Side, None, North, East);

DESCRIBE(Stats) {
    // Formerly adds an older name for the field just before it, so a file with "life" still fills
    // health.
    type.PublicField("health", &Stats::health).Formerly("life").PublicField("speed", &Stats::speed);
}

DESCRIBE(Shape) {
    type.PublicField("neighbour", &Shape::neighbour);
}

DESCRIBE(Circle) {
    type.PublicField("radius", &Circle::radius).PublicField("type", &Circle::type);
}

DESCRIBE(Note) {
    // The counters and nextTextWhenEnabled are not described, so they are neither read from files
    // nor copied.
    type.PublicField("text", &Note::text).PublicField("links", &Note::links);
    type.PublicField("next", &Note::next).PublicField("inner", &Note::inner);
}

DESCRIBE(Needy) {
    type.PublicField("note", &Needy::note)
        .With(Needed{})
        .Formerly("formerNote")
        .PublicField("notes", &Needy::notes)
        .With(Needed{});
}

DESCRIBE(Tether) {
    type.Attribute(ObjectKey{"tether"}).PublicField("note", &Tether::note).With(Needed{});
}

DESCRIBE(Book) {
    type.Attribute(FileEnding{".book"}).PublicField("bookmark", &Book::bookmark).PublicField("pages", &Book::pages);
}

DESCRIBE(Probe) {
    type.Attribute(ObjectKey{"probe"}).PublicField("stats", &Probe::stats).PublicField("numbers", &Probe::numbers);
    type.PublicField("shape", &Probe::shape).PublicField("target", &Probe::target).PublicField("other", &Probe::other);
    type.PublicField("note", &Probe::note);
}

void Note::OnEnable() {
    ++enables;
    // Records the neighbour's text as it is at this moment, which reveals a hook that runs before
    // the linked note is filled.
    nextTextWhenEnabled = next ? next->text : "";
}

Object* Book::FindSubAsset(std::string_view name) {
    // An unknown page gives null; a found one stays owned by the book.
    const auto page = pages.find(std::string(name));
    return page == pages.end() ? nullptr : page->second.Get();
}

} // namespace Samples
