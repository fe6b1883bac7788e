/*
 * Turns the command line into Options, or throws std::invalid_argument with the reason.
 * ParseOptions sorts the arguments into flags, options with a value and bare words; ParseOption
 * and ParseItem then read the values through Numbers and Positive. Views and clips add up when
 * given again, while for the other options the last value counts. What is not given keeps its
 * default, and some of those defaults, such as a width of 0, tell the caller to choose.
 */
#include "Tools/Preview/Options.h"

#include "Engine/Scene/Strings.h"

#include <stdexcept>

namespace Preview {

// The defaults named here live elsewhere and must be kept in step: 8 frames in Options, the four
// sides in Complete.
const char* const kUsage = R"(usage: preview OUT.png ITEM... [OPTION...]
  ITEM                        a template or model: PATH, or PATH@X,Y,Z[,YAW] to place it
  --row METRES                stands the items side by side
  --hold PATH                 puts a gun in every figure's hand
  --material PATH             recolours every skinned mesh
Views; each one given is a picture of the sheet (without any: four sides):
  --orbit YAW[,PITCH]         sees everything, looking this way; 180 sees a figure's face
  --zoom FACTOR               brings the orbits nearer
  --camera X,Y,Z,YAW,PITCH[,FOV]
  --stands                    the player's view from each stand point of a level
  --size WxH                  of one picture
Strips; a row for each clip and view:
  --clip PATH                 plays it on every figure; may be given again
  --seconds S                 lets this much time pass, for effects
  --frames N                  pictures to a row (8))";

namespace {

/// Between `least` and `most` numbers; those left out are 0.
std::vector<float> Numbers(const std::string& text, std::size_t least, std::size_t most, char separator = ',') {
    std::vector<float> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const auto number = ParseFloat(piece);
        if (!number)
            throw std::invalid_argument(Concat("not a number: ", piece));
        numbers.push_back(*number);
    }
    if (numbers.size() < least || numbers.size() > most)
        throw std::invalid_argument(Concat("the wrong count of numbers: ", text));
    // Padding to `most` lets callers index every place without asking how many numbers came: "90"
    // read as 1 to 2 numbers gives 90 and 0.
    numbers.resize(most);
    return numbers;
}

float Positive(float number) {
    constexpr float kMost = 8192;
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(number > 0 && number <= kMost))
        throw std::invalid_argument(Concat("out of range: ", number));
    return number;
}

// Without an @ the position stays unset, which is not the same as 0,0,0: BuildStage then leaves
// the item where its template has it.
Item ParseItem(const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos)
        return {text};
    const auto place = Numbers(text.substr(at + 1), 3, 4);
    return {text.substr(0, at), Vec3(place[0], place[1], place[2]), place[3]};
}

void ParseOption(Options& options, const std::string& name, const std::string& value) {
    // A lambda, so that the value is read as a number only by the options that want one; for
    // --clip or --hold it is a path.
    const auto amount = [&value] { return Positive(Numbers(value, 1, 1)[0]); };
    if (name == "--orbit") {
        const auto angles = Numbers(value, 1, 2);
        options.shots.push_back({.yaw = angles[0], .pitch = angles[1]});
    } else if (name == "--camera") {
        const auto n = Numbers(value, 5, 6);
        // A field of view left out arrives as 0 and falls back to Shot's own 60.
        options.shots.push_back({Vec3(n[0], n[1], n[2]), n[3], n[4], n[5] > 0 ? n[5] : Shot().fieldOfView});
    } else if (name == "--size") {
        const auto size = Numbers(value, 2, 2, 'x');
        // Rounding up keeps a fraction such as 0.5 from becoming 0, which would mean that no size
        // was given.
        options.width = int(std::ceil(Positive(size[0])));
        options.height = int(std::ceil(Positive(size[1])));
    } else if (name == "--clip")
        options.clips.push_back(value);
    else if (name == "--hold")
        options.held = value;
    else if (name == "--material")
        options.material = value;
    else if (name == "--frames")
        options.frames = int(std::ceil(amount()));
    else if (name == "--seconds")
        options.seconds = amount();
    else if (name == "--row")
        options.spacing = amount();
    else if (name == "--zoom")
        options.zoom = amount();
    else
        throw std::invalid_argument(Concat("no such option: ", name));
}

} // namespace

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Tested first because it takes no value; further down, a closing --stands would be
        // refused for lacking one.
        if (argument == "--stands")
            options.fromStandPoints = true;
        else if (argument.starts_with("--") && i + 1 == arguments.size())
            throw std::invalid_argument(Concat(argument, " needs a value"));
        else if (argument.starts_with("--"))
            ParseOption(options, argument, arguments[++i]);
        else if (options.output.empty())
            options.output = argument;
        else
            options.items.push_back(ParseItem(argument));
    }
    // Items are only collected once the output is set, so having one proves that both are there.
    if (options.items.empty())
        throw std::invalid_argument("nothing to show");
    return options;
}

} // namespace Preview
